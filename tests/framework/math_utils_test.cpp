// The framework's angle, segment and rounding helpers against worked values, the ranged records,
// the stopwatches and the inspector marks.
#include "framework/core/InspectorAttributes.h"
#include "framework/core/MathUtils.h"
#include "framework/core/RangedValues.h"
#include "framework/core/SpeedTester.h"

#include "tests/support/GameTest.h"

#include <cmath>
#include <limits>

using namespace Engine;
namespace MathUtils = Marrowkit::MathUtils;

// The rows are chosen so that a second wrap, or one made too early, would show. -400 becomes -40
// after one added turn, and 725 becomes 365, which the clamp holds at 360. -800 becomes only -440
// and stays there, because its range reaches down to -720. -10 is clamped to 0 as it stands;
// wrapped to 350 it would have come out as 30.
TEST(MathUtilities, AnglesAreClampedAfterOneWrapAndMeasuredClockwise)
{
    struct Clamp
    {
        float angle, minimum, maximum, expected;
    };
    const Clamp clamps[] = {
        {-400, -90, 90, -40},  {725, 0, 360, 360}, {370, 0, 360, 10},
        {-800, -720, 0, -440}, {45, 0, 30, 30},    {-10, 0, 30, 0},
    };
    for (const Clamp& c : clamps)
        EXPECT_FLOAT_EQ(MathUtils::ClampAngle(c.angle, c.minimum, c.maximum), c.expected) << c.angle;

    struct Between
    {
        Vector2 a, b;
        float expected;
    };
    // The angle runs clockwise from a to b over a full turn, so a quarter turn the other way is
    // 270, not -90. Length plays no part, and a zero vector, which has no direction, must give 0.
    const Between betweens[] = {
        {{1, 0}, {0, -1}, 90}, {{1, 0}, {0, 1}, 270}, {{1, 0}, {-1, 0}, 180},
        {{1, 0}, {2, 0}, 0},   {{0, 0}, {1, 1}, 0},   {{1, 1}, {1, -1}, 90},
    };
    for (const Between& c : betweens)
        EXPECT_NEAR(MathUtils::AngleBetween2D(c.a, c.b), c.expected, 1e-3f) << c.a.x << "," << c.a.y;
}

TEST(MathUtilities, HeadingsAndDirections)
{
    struct Heading
    {
        Vector3 start, end;
        float expected;
    };
    // The results fit atan2(z, x) of start minus end: from the origin to (1, 0, 0) the difference
    // is (-1, 0, 0), hence 180. The last row also moves y from 5 to -3 and still expects -90, so
    // height is ignored.
    const Heading headings[] = {
        {{0, 0, 0}, {1, 0, 0}, 180},
        {{0, 0, 0}, {0, 0, 1}, -90},
        {{0, 0, 1}, {0, 0, 0}, 90},
        {{0, 5, 0}, {0, -3, 1}, -90},
    };
    for (const Heading& c : headings)
        EXPECT_NEAR(MathUtils::GetAngle(c.start, c.end), c.expected, 1e-4f);
    EXPECT_NEAR(MathUtils::GetAngle(Vector2(0, 1), Vector2(0, 0)), 90, 1e-4f);

    // Zero degrees points along z here and 90 along x, while the 2D version below starts at x and
    // turns towards y.
    auto ahead = MathUtils::DirectionFromAngle(0);
    auto right = MathUtils::DirectionFromAngle(90);
    EXPECT_NEAR(ahead.z, 1, 1e-6f);
    EXPECT_NEAR(right.x, 1, 1e-6f);
    EXPECT_NEAR(right.z, 0, 1e-6f);
    auto up = MathUtils::DirectionFromAngle2D(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
    // 5 lies halfway through 0 to 10 and so lands halfway through 100 to 200; 20 lies two spans
    // in, which gives 100 + 2 * 100.
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathUtils::Remap(20, 0, 10, 100, 200), 300) << "not clamped";
}

TEST(MathUtilities, PointsProjectOntoTheSegmentAndItsEnds)
{
    struct Case
    {
        Vector3 point, start, end, projected;
        float distance;
    };
    // The second point lies 4 past the end and 3 above it, so it projects onto the end itself at
    // distance 5. The last segment has no length: its one point is the answer, and the distance is
    // the root of 9 + 4 + 4.
    const Case cases[] = {
        {{5, 3, 0}, {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 3},
        {{14, 3, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 5},
        {{-3, -4, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 5},
        {{1, 2, 2}, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}, std::sqrt(17.0f)},
    };
    for (const Case& c : cases)
    {
        auto projected = MathUtils::ProjectPointOnLine(c.point, c.start, c.end);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(projected[axis], c.projected[axis], 1e-5f);
        EXPECT_NEAR(MathUtils::DistanceBetweenPointAndLine(c.point, c.start, c.end), c.distance, 1e-5f);
    }
}

TEST(MathUtilities, RoundingToDecimalsGoesToEvenOnTies)
{
    struct Case
    {
        float value;
        int decimals;
        float expected;
    };
    // The ties are exact in binary: 0.125 scales to 12.5 and goes to 12, 0.375 scales to 37.5 and
    // goes to 38. Negative decimals round to the left of the point, so 1234.5 at -2 becomes
    // 12.345, then 12, then 1200.
    const Case cases[] = {
        {0.125f, 2, 0.12f},   {0.375f, 2, 0.38f},    {2.5f, 0, 2},   {3.5f, 0, 4},
        {-0.125f, 2, -0.12f}, {1.23456f, 3, 1.235f}, {-2.5f, 0, -2}, {1234.5f, -2, 1200},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(3e9f, 0), 3e9f) << "too large to round: unchanged";
    // The value is modest, but scaled by 10^5 it is 1e11, beyond a 32-bit integer, and it still
    // has to come back intact.
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(1e6f, 5), 1e6f);
    EXPECT_TRUE(std::isnan(MathUtils::NormalizeFloat(std::numeric_limits<float>::quiet_NaN(), 2)));
}

TEST(MathUtilities, RangesInterpolateClampedOrNot)
{
    using namespace Marrowkit;
    RangedFloat speeds(2, 6);
    RangedInt counts(10, 20);
    // A quarter of the way from 2 to 6 is 3. A factor of 2 is held at 1 when clamped, and
    // otherwise runs on to 2 + 2 * 4 = 10.
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRange(speeds, 0.25f), 3);
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRange(speeds, 2), 6);
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRangeUnclamped(speeds, 2), 10);
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRange(counts, -1), 10);
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRangeUnclamped(counts, -1), 0);
    // An integer range still interpolates to a fraction: 10 + 0.55 * 10, not rounded.
    EXPECT_FLOAT_EQ(RangedExtensions::LerpFromRange(counts, 0.55f), 15.5f);
}

TEST(MathUtilities, InspectorMarksKeepWhatTheyWereGiven)
{
    using namespace Marrowkit;
    ConditionalFieldAttribute shown("manualSetSize", false, true);
    EXPECT_EQ(shown.fieldToCheck, "manualSetSize");
    // Compare values are kept as upper-case text whatever type they came in as, so a bool and a
    // string can be matched in the same way.
    EXPECT_EQ(shown.compareValues, std::vector<std::string>{"TRUE"});
    ConditionalFieldAttribute hidden("_adsTypeUse", true, "banner", 3);
    EXPECT_TRUE(hidden.inverse);
    // The outer parentheses stop the preprocessor from splitting the initializer at its comma into
    // a further macro argument.
    EXPECT_EQ(hidden.compareValues, (std::vector<std::string>{"BANNER", "3"}));
    EXPECT_EQ(ButtonMethodAttribute().drawOrder, ButtonMethodAttribute::EDrawOrder::AfterInspector);
    SeparatorAttribute separator;
    EXPECT_EQ(separator.colorIndex, -1);
    EXPECT_FALSE(FoldoutAttribute("Sizes").foldEverything);
}

namespace
{
class SpeedTests : public Testing::WorldTest
{
};
}

TEST_F(SpeedTests, AnEndedTestReportsItsMillisecondsOnceAndUnknownNamesDoNothing)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector through a reference, so it may not stay registered
    // beyond this test.
    int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Marrowkit::SpeedTester::EndTest("never started");
    Marrowkit::SpeedTester::StartTest("load");
    Marrowkit::SpeedTester::StartTest("load");
    Marrowkit::SpeedTester::EndTest("load");
    Marrowkit::SpeedTester::EndTest("load");
    // Removed before the assertions, because a failing ASSERT leaves the function at once and
    // would skip a later removal.
    Log::RemoveSink(sink);
#ifdef ENABLE_LOG
    // One line from two starts and two ends: the second start opens no second measurement, and the
    // second end finds nothing running.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("load: ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" ms")) << lines[0];
#else
    EXPECT_TRUE(lines.empty());
#endif
}
