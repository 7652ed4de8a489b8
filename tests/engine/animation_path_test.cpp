// Path followers: an even pace along the arc whatever the spacing of the points, a negative speed
// factor, loop, ping-pong and once with their end events, the start offset, local paths and facing.
#include "engine/animation/PathFollower.h"
#include "engine/core/SceneObject.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace Engine;

namespace
{
class PathTest : public Testing::WorldTest
{
protected:
    // Built as a template builds it: every field set before the first enabling.
    PathFollower& Sail(SplinePath path, float speed, float factor, PathLoop loop = PathLoop::Loop,
                       std::function<void(PathFollower&)> also = {}, SceneObject* parent = nullptr)
    {
        PathFollower* made = nullptr;
        ship = Instantiate([&] {
            auto object = SceneObject::Create("Ship", parent);
            auto& follower = object->AddComponent<PathFollower>();
            follower.path = std::move(path);
            follower.speed = speed;
            follower.loop = loop;
            follower.SetSpeedFactor(factor);
            follower.OnEndReached.Subscribe([this] { ++ends; });
            if (also)
                also(follower);
            made = &follower;
            return object;
        });
        return *made;
    }

    // Frame by frame, the distance covered in each frame.
    std::vector<float> Steps(int frames)
    {
        std::vector<float> steps;
        Vector3 last = ship->transform.Position();
        for (int i = 0; i < frames; ++i)
        {
            Frames(1);
            Vector3 now = ship->transform.Position();
            steps.push_back(glm::length(now - last));
            last = now;
        }
        return steps;
    }

    Ref<SceneObject> ship;
    int ends = 0;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}

TEST_F(PathTest, KeepsAnEvenPaceAlongTheArcHoweverThePointsAreSpaced)
{
    // Points bunched at one end and far apart at the other, round a bend.
    SplinePath path({{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0.5f}, {10, 0, 10}, {30, 0, 10}}, false);
    auto& follower = Sail(path, 3, 2, PathLoop::Once);
    for (float step : Steps(150))
        EXPECT_NEAR(step, 6.0f / 60, 0.002f);
    EXPECT_NEAR(follower.Distance(), 15, 1e-3f);

    // The curve goes through every point and never doubles back along the straight.
    SplinePath line({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, false);
    float previous = -1;
    for (float d = 0; d <= line.Length(); d += 0.05f)
    {
        float x = line.PointAt(d).x;
        EXPECT_GT(x, previous);
        previous = x;
    }
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    ExpectNear(line.PointAt(1), {1, 0, 0}, 0.02f);
}

TEST_F(PathTest, ANegativeFactorRunsBackwardsFacingTheWayItGoes)
{
    SplinePath loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    auto& follower = Sail(loop, 5, -1);
    ExpectNear(ship->transform.Position(), {0, 0, 0});
    Run(1);
    float length = loop.Length();
    EXPECT_NEAR(follower.Distance(), length - 5, 1e-3f) << "round the seam backwards";
    EXPECT_EQ(ends, 1);
    ExpectNear(ship->transform.Position(), loop.PointAt(length - 5));
    ExpectNear(ship->transform.Forward(), -loop.TangentAt(length - 5));

    follower.SetSpeedFactor(1);
    Frames(1);
    ExpectNear(ship->transform.Forward(), loop.TangentAt(follower.Distance()));
}

TEST_F(PathTest, PingPongAndOnceReportEachEndReached)
{
    SplinePath line({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, false);
    Sail(line, 10, 1, PathLoop::PingPong);
    Run(1.5f);
    EXPECT_NEAR(ship->transform.Position().x, 5, 0.01f);
    EXPECT_LT(ship->transform.Forward().x, -0.99f) << "turned round at the end";
    EXPECT_EQ(ends, 1);
    Run(1);
    EXPECT_NEAR(ship->transform.Position().x, 5, 0.01f);
    EXPECT_EQ(ends, 2);
    Destroy(*ship);

    ends = 0;
    auto& once = Sail(line, 10, 1, PathLoop::Once);
    Run(2);
    EXPECT_EQ(ship->transform.Position().x, 10);
    EXPECT_EQ(ends, 1);
    once.SetSpeedFactor(-0.5f);
    Run(1);
    EXPECT_NEAR(ship->transform.Position().x, 5, 0.01f) << "a reversed factor leaves the end again";
    Run(2);
    EXPECT_EQ(ship->transform.Position().x, 0);
    EXPECT_EQ(ends, 2);

    ends = 0;
    Sail(line, 4, 1, PathLoop::Loop);
    Run(3);
    EXPECT_NEAR(ship->transform.Position().x, 2, 0.01f) << "an open loop starts again at the start";
    EXPECT_EQ(ends, 1);
}

TEST_F(PathTest, StartOffsetLocalSpaceAndAStoppedFollowerLeavesTheTransformAlone)
{
    auto fleet = SceneObject::Create("Fleet");
    fleet->transform.SetPosition({100, 0, 0});
    fleet->transform.SetEulerAngles({0, 90, 0});
    SplinePath line({{0, 0, 0}, {0, 0, 20}}, false);
    auto& follower = Sail(
        line, 1, 0, PathLoop::Loop,
        [](PathFollower& follower) {
            follower.space = PathSpace::Local;
            follower.startOffset = 0.25f;
        },
        fleet.Get());
    ExpectNear(ship->transform.LocalPosition(), {0, 0, 5});
    // The path turns and moves with its parent.
    ExpectNear(ship->transform.Position(), {105, 0, 0});
    EXPECT_NEAR(follower.NormalizedPosition(), 0.25f, 1e-4f);

    // A wreck animation or a tween may now own the transform.
    ship->transform.SetLocalPosition({0, -3, 5});
    Run(1);
    ExpectNear(ship->transform.LocalPosition(), {0, -3, 5});
}
