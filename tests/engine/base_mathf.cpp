/*
 * Checks the scalar and vector math helpers against hand-worked values, with most weight on ties,
 * wrap-around, empty ranges and zero-length input.
 */
#include <gtest/gtest.h>

#include "engine/base/Mathf.h"

namespace Mathf = Engine::Mathf;
namespace Vec2 = Engine::Vec2;
namespace Vec3 = Engine::Vec3;

namespace
{
TEST(Mathf, RoundsTiesToEven)
{
    // A half goes to the even neighbour on both sides of zero, so 2.5 gives 2 and 3.5 gives 4.
    const struct
    {
        float Value;
        int Rounded;
    } cases[] = {
        {2.5f, 2}, {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
        {1.5f, 2}, {-0.5f, 0}, {2.49f, 2},  {2.51f, 3},  {-7.0f, -7},
    };
    for (const auto& row : cases)
    {
        EXPECT_EQ(Mathf::RoundToInt(row.Value), row.Rounded) << row.Value;
        EXPECT_EQ(Mathf::Round(row.Value), static_cast<float>(row.Rounded)) << row.Value;
    }
}

TEST(Mathf, WrapsAndTurnsAngles)
{
    const struct
    {
        // Delta is the shortest signed turn, above -180 and up to 180: from 10 to 350 is 340, less
        // a full turn, -20. A half turn comes out as +180 whichever way the target lies.
        float Current, Target, Delta;
    } deltas[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 540, 180}, {90, -270, 0}, {-720, 45, 45},
    };
    for (const auto& row : deltas)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(row.Current, row.Target), row.Delta) << row.Current << " to " << row.Target;

    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    // The value runs up to the length and back down: 3 is one past 2, so it returns to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
    EXPECT_NEAR(Mathf::Deg2Rad * 180, 3.14159265f, 1e-6f);
    EXPECT_NEAR(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.0f, 1e-6f);
}

TEST(Mathf, InterpolatesAndSteps)
{
    // An empty range yields 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 15), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the operands: 0.5 is close enough at a million, while 0.00001 is
    // too far at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, MeasuresVectors)
{
    const glm::vec3 up{0, 1, 0}, right{1, 0, 0};
    EXPECT_FLOAT_EQ(Vec3::Distance({1, 2, 3}, {4, 6, 3}), 5);
    EXPECT_FLOAT_EQ(Vec3::Angle(right, up), 90);
    EXPECT_FLOAT_EQ(Vec3::Angle(right, -right), 180);
    // A zero vector has no direction; the angle is defined as 0, not NaN.
    EXPECT_FLOAT_EQ(Vec3::Angle({0, 0, 0}, right), 0);

    EXPECT_FLOAT_EQ(Vec2::Distance({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(Vec2::Angle({1, 0}, {-1, 0}), 180);
}
}
