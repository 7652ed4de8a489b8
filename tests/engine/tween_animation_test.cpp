// Tween components set up in a template: auto-play on enabling, pause and play, restart and
// rewind as the hit banners use them, endless pulses, from-tweens, fades and template mistakes.
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace
{
// Keeps the view and its hand reachable for the test body, which opens the view by activating
// `root`.
class TweenAnimationTest : public Testing::WorldTest
{
protected:
    // A template: a hand on an inactive root, as views are built.
    TweenAnimation& Build(TweenKind kind, const Vector3& to, bool autoPlay = true)
    {
        // Carries the component out of the lambda, whose return value has to be the view.
        TweenAnimation* made = nullptr;
        root = Instantiate([&] {
            auto view = SceneObject::Create("Tutorial");
            // The view is inactive before the component is added, so a test can still change
            // fields after Build and have them count when it activates the root.
            view->SetActive(false);
            hand = SceneObject::Create("Hand", view.Get());
            auto& animation = hand->AddComponent<TweenAnimation>();
            animation.kind = kind;
            animation.endValue = to;
            animation.duration = 1;
            animation.ease = Ease::Linear;
            animation.autoPlay = autoPlay;
            made = &animation;
            return view;
        });
        return *made;
    }

    // Each Build overwrites both, so they refer to the view built last.
    Ref<SceneObject> root, hand;
};
}

TEST_F(TweenAnimationTest, PlaysWhenEnabledAndStaysForRestarts)
{
    auto& bob = Build(TweenKind::LocalMove, {0, 2, 0});
    Run(0.5f);
    EXPECT_EQ(hand->transform.LocalPosition().y, 0) << "nothing plays before the view opens";
    root->SetActive(true);
    EXPECT_TRUE(bob.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(hand->transform.LocalPosition().y, 1, 1e-3f);
    bob.Pause();
    Run(0.5f);
    EXPECT_NEAR(hand->transform.LocalPosition().y, 1, 1e-3f);
    bob.Play();
    // Half a second was left, so 0.6 runs past the end and the value must be exactly 2.
    Run(0.6f);
    EXPECT_EQ(hand->transform.LocalPosition().y, 2);
    EXPECT_FALSE(bob.IsPlaying());
    EXPECT_TRUE(bob.Tween().IsActive()) << "kept after its end";

    // The hit banner: restart and play forward, later back to the start and paused.
    bob.Restart();
    EXPECT_EQ(hand->transform.LocalPosition().y, 0);
    // A quarter of a one-second linear move to 2 is 0.5.
    Run(0.25f);
    EXPECT_NEAR(hand->transform.LocalPosition().y, 0.5f, 1e-3f);
    bob.Rewind();
    EXPECT_EQ(hand->transform.LocalPosition().y, 0);
    EXPECT_FALSE(bob.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(hand->transform.LocalPosition().y, 0);
    // Works from the rewound, paused state and lands on the end without a frame being run.
    bob.Complete();
    EXPECT_EQ(hand->transform.LocalPosition().y, 2);
}

TEST_F(TweenAnimationTest, DisablingLeavesItRunningAndDestroyingKillsIt)
{
    // A full turn per second without end, so each quarter second adds 90 degrees.
    auto& spin = Build(TweenKind::LocalRotate, {0, 360, 0});
    spin.rotateMode = RotateMode::FastBeyond360;
    spin.loops = -1;
    spin.loopType = LoopType::Incremental;
    root->SetActive(true);
    Run(0.25f);
    EXPECT_NEAR(hand->transform.LocalEulerAngles().y, 90, 0.5f) << "the fields take effect when it is created";
    spin.SetEnabled(false);
    Run(0.25f);
    EXPECT_NEAR(hand->transform.LocalEulerAngles().y, 180, 0.5f);
    // The handle is taken beforehand because `spin` must not be used once it is destroyed.
    auto tween = spin.Tween();
    Destroy(spin);
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenAnimationTest, AutoKilledOnesAreMadeAgainWhenPlayedOnceMore)
{
    auto& pop = Build(TweenKind::Scale, Vector3(0), false);
    // With isFrom the end value 0 becomes the start and the hand's own scale of 1 the target. The
    // two yoyo loops go 0 to 1 in the first second and back to 0 in the next, where auto-kill
    // removes the tween.
    pop.isFrom = true;
    pop.autoKill = true;
    pop.loops = 2;
    pop.loopType = LoopType::Yoyo;
    root->SetActive(true);
    EXPECT_EQ(hand->transform.LocalScale().x, 0) << "a from-tween shows its start at once";
    Run(0.5f);
    EXPECT_EQ(hand->transform.LocalScale().x, 0) << "it waits to be played";
    pop.Play();
    Run(1);
    EXPECT_NEAR(hand->transform.LocalScale().x, 1, 1e-3f);
    Run(1.1f);
    EXPECT_EQ(hand->transform.LocalScale().x, 0);
    EXPECT_FALSE(pop.Tween().IsActive());
    // The old tween is gone by now, so Restart has to create a new one to be playing.
    pop.Restart();
    EXPECT_TRUE(pop.IsPlaying());
}

TEST_F(TweenAnimationTest, FadesUseTheirAccessorAndComplainWithout)
{
    float alpha = 1;
    // Fade works on endFloat and the accessors, so the vector end value is left empty.
    auto& fade = Build(TweenKind::Fade, {}, true);
    fade.endFloat = 0;
    fade.getAlpha = [&] { return alpha; };
    fade.setAlpha = [&](float a) { alpha = a; };
    int completed = 0;
    fade.onComplete = [&] { ++completed; };
    root->SetActive(true);
    Run(1.1f);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(completed, 1);

    // This replaces `root`, so the activation below opens the new view and not the faded one.
    auto& broken = Build(TweenKind::Color, {}, true);
    // Announced before the view is activated, so that it is in place whichever of the next two
    // calls reports the error.
    ExpectError("has no accessor");
    root->SetActive(true);
    broken.Play();
    EXPECT_FALSE(broken.IsPlaying());
}
