// Value tweens: where a value stands partway for each ease, the transform shortcuts, relative and
// from tweens, delays, the three kinds of loop, and the shakes and punches.
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTest.h"

#include <cmath>
#include <optional>
#include <vector>

using namespace Engine;

namespace
{
// Checks where tweened values stand partway and at the end, by advancing a simulated world and
// reading the target. Float drives the fixture's value member through a getter and a setter, while
// other tests tween the coin's transform or local variables. A test that reuses a target first
// runs the previous tween past its end or kills it, since a live one would go on writing to the
// same place. Partway checks allow a tolerance, while many end checks demand the exact value.
class TweenValue : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        coin = SceneObject::Create("Coin");
    }

    // Starts from whatever value holds when the getter is read, so a test can still change value
    // between this call and the tween's first move.
    Tween Float(float to, float seconds)
    {
        return Tweens::To(
            *coin, [this] { return value; }, [this](float v) { value = v; }, to, seconds);
    }

    Ref<SceneObject> coin;
    float value = 0;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}

TEST_F(TweenValue, HalfwayValueFollowsTheEaseAndTheEndIsExact)
{
    struct Case
    {
        const char* name;
        // Empty means SetEase is not called, which tests the default; it expects the same 0.75 as
        // OutQuad.
        std::optional<Ease> ease;
        // The share of the way covered at half time: OutQuad gives 1 - 0.5 * 0.5 = 0.75 and
        // OutCubic 1 - 0.5 * 0.5 * 0.5 = 0.875.
        float halfway;
    };
    const Case cases[] = {
        {"default", std::nullopt, 0.75f},     {"Linear", Ease::Linear, 0.5f},
        {"OutQuad", Ease::OutQuad, 0.75f},    {"InQuad", Ease::InQuad, 0.25f},
        {"InOutQuad", Ease::InOutQuad, 0.5f}, {"OutCubic", Ease::OutCubic, 0.875f},
        {"InOutSine", Ease::InOutSine, 0.5f},
    };
    for (auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Without this reset the next tween would start at 10, where the last one ended, and have
        // no distance to cover.
        value = 0;
        auto tween = Float(10, 1);
        if (each.ease)
            tween.SetEase(*each.ease);
        Run(0.5f);
        EXPECT_NEAR(value, 10 * each.halfway, 1e-3f);
        EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
        Run(0.6f);
        EXPECT_EQ(value, 10) << "a finished tween lands exactly on its end";
        EXPECT_FALSE(tween.IsActive()) << "auto-kill ends it";
    }
}

TEST_F(TweenValue, OvershootingEasesGoPastTheEndAndComeBack)
{
    for (auto ease : {Ease::OutBack, Ease::OutElastic})
    {
        value = 0;
        float highest = 0;
        // The callback refers to a variable of this loop pass, so the tween has to end before the
        // pass does; 1.1 seconds cover its one second.
        Float(1, 1).SetEase(ease).OnUpdate([&] { highest = std::max(highest, value); });
        Run(1.1f);
        EXPECT_GT(highest, 1.01f);
        EXPECT_EQ(value, 1);
    }
    // Bounces stay under the end and touch the floor on the way.
    value = 0;
    std::vector<float> seen;
    Float(1, 1).SetEase(Ease::OutBounce).OnUpdate([&] { seen.push_back(value); });
    Run(1.1f);
    EXPECT_LE(*std::max_element(seen.begin(), seen.end()), 1.0f);
    bool dipped = false;
    // Looks for a sample lower than both neighbours. The first and last samples lack a neighbour,
    // so the loop leaves them out.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i)
        dipped = dipped || (seen[i] < seen[i - 1] && seen[i] < seen[i + 1]);
    EXPECT_TRUE(dipped);
}

TEST_F(TweenValue, StartValueIsReadWhenTheTweenFirstMovesAfterItsDelay)
{
    int updates = 0;
    auto tween = Float(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    value = 4;
    Run(0.25f);
    EXPECT_EQ(value, 4) << "nothing moves during the delay";
    EXPECT_EQ(updates, 0);
    value = 6;
    Run(0.5f);
    // Of 0.75 seconds in all, 0.5 went to the delay, leaving a quarter of the way from 6 to 10,
    // which is 7. A start read at creation would give 2.5, and one read during the first run 5.5.
    EXPECT_NEAR(value, 6 + 4 * 0.25f, 1e-3f);
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-3f) << "the delay is not counted as played";
    EXPECT_FLOAT_EQ(tween.Duration(), 1);
}

TEST_F(TweenValue, RelativeAndFromTweens)
{
    value = 3;
    // The target is an offset here: 3 + 2 = 5.
    Float(2, 1).SetRelative().SetEase(Ease::Linear);
    Run(1.1f);
    EXPECT_EQ(value, 5);

    value = 3;
    // The value at this call, 3, becomes the end and 10 the start, so halfway is 6.5.
    Float(10, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(value, 10) << "a from tween jumps to its start at once";
    Run(0.5f);
    EXPECT_NEAR(value, 6.5f, 1e-3f);
    Run(0.6f);
    EXPECT_EQ(value, 3);

    value = 3;
    // With true the argument is an offset from the current value: the tween starts at 3 + 2 and
    // returns to 3.
    Float(2, 1).From(true);
    EXPECT_EQ(value, 5);
    Run(1.1f);
    EXPECT_EQ(value, 3);
}

TEST_F(TweenValue, LoopsRestartYoyoAndIncrement)
{
    // Each round lasts one second and covers 10. Yoyo at 1.25 is a quarter of the way back, 7.5,
    // and ends at 0 after two rounds but at 10 after three. Incremental adds each round to the
    // last, so 1.5 gives 10 + 5.
    struct Case
    {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 5},      {LoopType::Restart, 3, 3.2f, 10},     {LoopType::Yoyo, 2, 0.5f, 5},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},     {LoopType::Yoyo, 2, 2.2f, 0},         {LoopType::Yoyo, 3, 3.2f, 10},
        {LoopType::Incremental, 3, 1.5f, 15}, {LoopType::Incremental, 3, 3.2f, 30},
    };
    for (auto& each : cases)
    {
        SCOPED_TRACE(::testing::Message() << int(each.type) << " x" << each.loops << " at " << each.at);
        value = 0;
        bool completed = false;
        auto tween =
            Float(10, 1).SetEase(Ease::Linear).SetLoops(each.loops, each.type).OnComplete([&] { completed = true; });
        EXPECT_FLOAT_EQ(tween.Duration(), float(each.loops));
        EXPECT_FLOAT_EQ(tween.Duration(false), 1);
        Run(each.at);
        EXPECT_NEAR(value, each.expected, 1e-2f);
        // The cases meant to finish run 0.2 seconds past their last round, so comparing the time
        // with the number of rounds tells whether completion is due.
        EXPECT_EQ(completed, each.at > each.loops);
        // Cases that stop partway leave a live tween, which would write to value during the next
        // case and later set a completed flag that no longer exists.
        tween.Kill();
    }
}

TEST_F(TweenValue, EndlessYoyoPulsesUntilKilled)
{
    value = 1;
    bool completed = false;
    auto pulse = Float(1.1f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    // A quarter second is one whole round, so the value is at its peak here and back at 1 after
    // the next.
    Run(0.25f);
    EXPECT_NEAR(value, 1.1f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(value, 1, 1e-3f);
    Run(10);
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.Complete();
    EXPECT_TRUE(pulse.IsPlaying()) << "completing does nothing to endless loops";
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
    // Neither Complete on an endless tween nor Kill runs the completion callback.
    EXPECT_FALSE(completed);
}

TEST_F(TweenValue, TransformShortcutsReachTheirTargets)
{
    auto parent = SceneObject::Create("Board");
    parent->transform.SetPosition({10, 0, 0});
    auto hand = SceneObject::Create("Hand", parent.Get());
    Tweens::Move(hand->transform, {12, 1, 0}, 1);
    Tweens::Scale(hand->transform, 2, 1);
    Run(1.1f);
    ExpectNear(hand->transform.Position(), {12, 1, 0});
    // Move takes a world position, so under a parent at x = 10 the local x is 12 - 10 = 2.
    // MoveLocal below goes the other way: local x 0 is world x 10.
    ExpectNear(hand->transform.LocalPosition(), {2, 1, 0});
    ExpectNear(hand->transform.LocalScale(), {2, 2, 2});

    Tweens::MoveLocal(hand->transform, {0, 3, 0}, 1);
    Run(1.1f);
    ExpectNear(hand->transform.Position(), {10, 3, 0});
}

TEST_F(TweenValue, RotationsTakeTheShortWayOrEveryDegree)
{
    auto& transform = coin->transform;
    transform.SetEulerAngles({0, 0, 0});
    Tweens::Rotate(transform, {0, 270, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(transform.EulerAngles().y, 315, 0.1f) << "the fast way turns back through -45";
    Run(0.6f);
    EXPECT_NEAR(transform.EulerAngles().y, 270, 0.1f);

    // A spinning coin: whole turns, relative, endless.
    transform.SetEulerAngles({0, 0, 0});
    // A full turn ends in the orientation it started from, so the short way would not move at all;
    // this mode keeps the degrees as given.
    auto spin = Tweens::RotateLocal(transform, {0, 360, 0}, 1, RotateMode::FastBeyond360)
                    .SetRelative()
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
    Run(0.25f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 0.2f);
    Run(1.5f);
    // After 1.75 seconds the coin has turned 630 degrees, which reads as 270.
    EXPECT_NEAR(transform.LocalEulerAngles().y, 270, 0.2f) << "on through the second turn";
    // The endless spin would otherwise keep writing the rotation that the next tween drives.
    spin.Kill();

    auto turned = Tweens::To(
        *coin, [&] { return transform.Rotation(); }, [&](Quaternion q) { transform.SetRotation(q); },
        Space::Euler(0, 90, 0), 1);
    turned.SetEase(Ease::Linear);
    // Set after the tween is built but before its first move, so it turns from 0 and not from
    // where the spin stopped.
    transform.SetEulerAngles({0, 0, 0});
    Run(0.5f);
    EXPECT_NEAR(transform.EulerAngles().y, 45, 0.1f);
}

TEST_F(TweenValue, ColoursAndFadesMoveTheirChannels)
{
    Vector4 color{1, 0, 0, 1};
    Tweens::FadeColor(
        *coin, [&] { return color; }, [&](Vector4 c) { color = c; }, 0, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    // Changed in the middle of the fade to show that the tween keeps what others write to the
    // colour; writing back the whole starting colour would return green to 0.
    color.g = 0.25f;
    Run(0.6f);
    EXPECT_EQ(color, Vector4(1, 0.25f, 0, 0)) << "only the alpha moves";

    Tweens::Color(
        *coin, [&] { return color; }, [&](Vector4 c) { color = c; }, {0, 0, 1, 1}, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(color.b, 0.5f, 1e-3f);

    float alpha = 1;
    Tweens::Fade(
        *coin, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.5f);
    Run(0.6f);
    EXPECT_EQ(alpha, 0);
}

TEST_F(TweenValue, ShakesStayWithinTheirStrengthReturnToRestAndRepeatWithTheSeed)
{
    // Plays one whole shake and returns its offset from rest at each update. It seeds first, so
    // equal arguments give equal results whatever ran before, and it runs past the end so that no
    // update can reach the local vector after the return.
    auto shake = [&](std::uint64_t seed, const Vector3& strength, bool fadeOut, ShakeRandomness mode,
                     int vibrato = 20) {
        Tweens::SeedCosmetic(seed);
        coin->transform.SetLocalPosition({5, 0, 5});
        std::vector<Vector3> offsets;
        Tweens::ShakePosition(coin->transform, 1, strength, vibrato, 90, fadeOut, mode)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { offsets.push_back(coin->transform.LocalPosition() - Vector3(5, 0, 5)); });
        Run(1.1f);
        ExpectNear(coin->transform.LocalPosition(), {5, 0, 5}, 1e-5f);
        return offsets;
    };
    auto first = shake(7, {0.15f, 0.05f, 0.15f}, true, ShakeRandomness::Full);
    auto again = shake(7, {0.15f, 0.05f, 0.15f}, true, ShakeRandomness::Full);
    auto other = shake(8, {0.15f, 0.05f, 0.15f}, true, ShakeRandomness::Full);
    EXPECT_EQ(first, again) << "the same seed gives the same shake";
    EXPECT_NE(first, other);
    float widest = 0;
    for (auto& offset : first)
    {
        // The limit holds for each axis by itself, so the length of an offset may exceed the
        // largest single strength.
        EXPECT_LE(std::abs(offset.x), 0.15f + 1e-5f);
        EXPECT_LE(std::abs(offset.y), 0.05f + 1e-5f);
        EXPECT_LE(std::abs(offset.z), 0.15f + 1e-5f);
        widest = std::max(widest, glm::length(offset));
    }
    EXPECT_GT(widest, 0.05f) << "it does shake";

    // Fading out, the last swings are small; without, they are as wide as the first.
    auto late = [](const std::vector<Vector3>& offsets) {
        // Takes the widest offset in the last quarter of the samples; with 60 samples that is from
        // number 45 on.
        float widest = 0;
        for (std::size_t i = offsets.size() * 3 / 4; i < offsets.size(); ++i)
            widest = std::max(widest, glm::length(offsets[i]));
        return widest;
    };
    auto faded = shake(9, Vector3(3), true, ShakeRandomness::Full, 5);
    auto steady = shake(9, Vector3(3), false, ShakeRandomness::Full, 5);
    EXPECT_LT(late(faded), 1.0f);
    EXPECT_GT(late(steady), 2.0f);

    // Harmonic swings stay in one plane through the rest position.
    auto harmonic = shake(10, Vector3(1), false, ShakeRandomness::Harmonic);
    Vector3 normal{0};
    // The cross product of two offsets in the plane gives its normal. Offsets nearly parallel to
    // the first sum give almost zero, so the search goes on until one is long enough to normalise.
    for (std::size_t i = 1; i < harmonic.size() && glm::length(normal) < 1e-3f; ++i)
        normal = glm::cross(harmonic[0] + harmonic[1], harmonic[i]);
    normal = glm::normalize(normal);
    for (auto& offset : harmonic)
        EXPECT_NEAR(glm::dot(offset, normal), 0, 1e-3f);

    auto flat = shake(11, {1, 0, 1}, true, ShakeRandomness::Full);
    for (auto& offset : flat)
        EXPECT_EQ(offset.y, 0) << "an axis without strength stays put";
}

TEST_F(TweenValue, PunchKicksOvershootsByTheElasticityAndSettles)
{
    coin->transform.SetLocalScale(Vector3(1));
    // Both start at the rest scale, so they record only departures from it. Watching x is enough,
    // since the kick is the same on all axes.
    float highest = 1, lowest = 1;
    Tweens::Punch(coin->transform, PunchOf::Scale, Vector3(0.5f), 1, 4, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, coin->transform.LocalScale().x);
        lowest = std::min(lowest, coin->transform.LocalScale().x);
    });
    Run(1.1f);
    EXPECT_NEAR(highest, 1.5f, 0.02f);
    // The fading kick is 0.5 * 0.75 = 0.375 and the elasticity halves it to 0.1875, so the lowest
    // scale is about 0.8125. The tolerance is there because a peak may fall between two frames.
    EXPECT_NEAR(lowest, 1 - 0.5f * 0.75f * 0.5f, 0.02f) << "the first return overshoots by half the fading kick";
    ExpectNear(coin->transform.LocalScale(), Vector3(1), 1e-5f);
}
