// How tweens end: with their owner's destruction but not its deactivation, by owner, from inside
// their own callbacks, on a time scale of 0, on an exception; and what their handles do after.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTest.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// An empty component, needed only as an owner that can be destroyed while its object lives on.
class Label : public Component
{
};

// Tweens made by Track share `value`, `updates` and `calls`, so a test that starts a second one
// resets what it wants to measure afresh.
class TweenLifetime : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        owner = SceneObject::Create("Popup");
    }

    // A linear 0 → 1 tween of `value` that notes its callbacks.
    Tween Track(const Object& by, float seconds = 1)
    {
        // The start comes from the getter, so `value` has to be back at 0 for a later tween to run
        // the whole way from 0 to 1.
        return Tweens::To(
                   by, [this] { return value; }, [this](float v) { value = v; }, 1.0f, seconds)
            .SetEase(Ease::Linear)
            .OnUpdate([this] { ++updates; })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }

    Ref<SceneObject> owner;
    float value = 0;
    int updates = 0;
    // Callback names in the order they ran, so tests can check the order as well as the number.
    std::vector<std::string> calls;
};
}

TEST_F(TweenLifetime, DestroyingTheOwnerKillsItsTweensAtOnceWithoutCallbacks)
{
    auto tween = Track(*owner);
    Run(0.5f);
    // Half the tween is still to come, so any update after the destruction would raise this count.
    int before = updates;
    Destroy(*owner);
    EXPECT_FALSE(tween.IsActive()) << "gone at once, although the object lingers to the end of the frame";
    Run(1);
    EXPECT_EQ(updates, before);
    EXPECT_TRUE(calls.empty()) << "neither OnComplete nor OnKill runs";

    // A component as the owner goes with the component alone.
    auto other = SceneObject::Create("Label");
    auto& label = other->AddComponent<Label>();
    value = 0;
    auto fade = Track(label);
    Frames(1);
    Destroy(label);
    Run(1);
    EXPECT_FALSE(fade.IsActive());
    // The label lived for one frame, so the value may have moved by a small step but no further.
    EXPECT_LT(value, 0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenLifetime, DeactivatingTheOwnerLeavesItsTweensRunning)
{
    auto tween = Track(*owner);
    Frames(1);
    owner->SetActive(false);
    // Runs past the one-second duration, so the value ends at exactly 1 and auto-kill follows the
    // completion.
    Run(1.1f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifetime, KillByOwnerTouchesOnlyThatOwner)
{
    auto other = SceneObject::Create("Other");
    float untouched = 0;
    // Has its own variable as well as its own owner, so it cannot disturb the check that `value`
    // stands still.
    auto kept = Tweens::To(
        *other, [&] { return untouched; }, [&](float v) { untouched = v; }, 1.0f, 1);
    Track(*owner);
    Track(*owner, 2);
    Run(0.5f);
    // Naming the object's transform reaches tweens made with the object itself. The result is the
    // number killed, here the two from Track.
    EXPECT_EQ(Tweens::Kill(owner->transform), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill", "kill"}));
    float stopped = value;
    Run(0.2f);
    EXPECT_EQ(value, stopped);
    EXPECT_TRUE(kept.IsPlaying());

    calls.clear();
    Track(*owner);
    Frames(1);
    // With true the tween is completed before it is killed, which is why "complete" comes first in
    // the list.
    EXPECT_EQ(Tweens::Kill(*owner, true), 1);
    EXPECT_EQ(value, 1) << "completing first lands on the end";
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenLifetime, KillingATweenFromItsOwnCallbacksIsSafe)
{
    // Declared before it is assigned because the callback captures the handle by reference and
    // kills the tween through it.
    Tween tween;
    // A second OnUpdate replaces the one set by Track, so the lambda has to count updates itself.
    tween = Track(*owner).OnUpdate([&] {
        ++updates;
        if (value >= 0.5f)
            tween.Kill();
    });
    Run(1.5f);
    // The kill comes on the first update at or past 0.5, so the value may lie up to one step
    // beyond it.
    EXPECT_NEAR(value, 0.5f, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));

    calls.clear();
    value = 0;
    Tween again;
    again = Track(*owner, 0.2f).OnComplete([&] {
        calls.push_back("complete");
        // The tween is already completing here, so asking for completion again must not call
        // OnComplete a second time, and the kill after it must not add another OnKill.
        again.Kill(true);
        again.Kill();
    });
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"})) << "one kill, one OnKill";
}

TEST_F(TweenLifetime, DestroyingTheOwnerInsideACallbackStopsEverythingOfIt)
{
    // Zero seconds: the first step renders, updates and would complete in one go.
    Track(*owner, 0).OnUpdate([&] {
        ++updates;
        Destroy(*owner);
    });
    // Created after the destroying tween and for the same owner, so it would have its turn later
    // in the same pass.
    float second = 0;
    Tweens::To(
        *owner, [&] { return second; }, [&](float v) { second = v; }, 1.0f, 1);
    Frames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(calls.empty()) << "no OnComplete after the owner went";
    EXPECT_EQ(second, 0) << "the owner's next tween in the same pass does not move";
    // The reference turns empty once the object is really gone, which the three frames leave time
    // for.
    EXPECT_FALSE(owner);
}

TEST_F(TweenLifetime, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes)
{
    float scaled = 0, unscaled = 0;
    Tweens::To(
        *owner, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        *owner, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Set before the first run, so the scaled tween gets no time at all while the one with
    // SetUpdate(true) advances by the full half second.
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    Time::SetTimeScale(0.5f);
    // At half speed the scaled tween gets 0.25 of these 0.5 seconds; the unscaled one gets all of
    // them and reaches 1.
    Run(0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_NEAR(unscaled, 1, 1e-3f);
    // The scale is global, so it is put back rather than left at half.
    Time::SetTimeScale(1);
}

TEST_F(TweenLifetime, AnExceptionInACallbackIsLoggedAndDropsOnlyThatTween)
{
    float healthy = 0;
    // Replaces Track's counting callback and throws on the first update, long before the tween
    // could complete.
    auto broken = Track(*owner).OnUpdate([] { throw std::runtime_error("label is gone"); });
    // Runs beside the failing tween to show that the exception does not stop the others from being
    // updated.
    auto fine = Tweens::To(
        *owner, [&] { return healthy; }, [&](float v) { healthy = v; }, 1.0f, 1);
    ExpectError("label is gone");
    Run(1.1f);
    EXPECT_EQ(healthy, 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(calls.empty()) << "a failing tween is dropped quietly";
    EXPECT_NE(Log::Errors().front().find("Popup"), std::string::npos) << "the line names the owner";
}

TEST_F(TweenLifetime, PlaybackControlsAndHandlesAfterTheEnd)
{
    // Without this the tween would be killed on completion and could not be restarted further
    // down.
    auto tween = Track(*owner).SetAutoKill(false);
    Run(0.5f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    tween.Play();
    Run(0.25f);
    EXPECT_NEAR(value, 0.75f, 1e-3f);

    // Rewind goes back to the start and also pauses, so Restart is what sets it moving again.
    tween.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    Run(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);

    tween.Complete();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()) << "kept with auto-kill off";
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
    // A restarted tween reports its completion again, hence the second "complete", and there is
    // still no "kill".
    tween.Restart();
    Run(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete"}));

    tween.Kill();
    Frames(2);
    // Everything on a dead or empty handle is harmless.
    for (Tween handle : {tween, Tween()})
    {
        // The setters have to return a usable handle for the chain to go on, and FAIL would report
        // a callback that ran on a dead or empty one.
        handle.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] { FAIL(); });
        handle.Play();
        handle.Restart();
        handle.Complete();
        handle.Kill(true);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_FALSE(handle.IsPlaying());
        EXPECT_EQ(handle.Duration(), 0);
    }
    // The one "kill" comes from the explicit call before the loop; the calls inside it add
    // nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "complete", "kill"}));
}
