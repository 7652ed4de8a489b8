// Delayed calls: when each form fires, that a call dies with its host, and what the invoker's
// stops reach.
#include "framework/core/AutoInvokeWithDelay.h"
#include "framework/core/BehaviourExtension.h"
#include "framework/core/Invoker.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Marrowkit;

namespace
{
// Has no behaviour of its own. Delayed calls are started on a component and end with it, so the
// tests need one to start them on.
class Host : public Component
{
};

class DelayedCalls : public Testing::WorldTest
{
protected:
    // Each host gets a scene object of its own, so destroying or deactivating one doesn't touch
    // the calls of another.
    Host& MakeHost(const char* name = "Host") { return SceneObject::Create(name)->AddComponent<Host>(); }
};
}

TEST_F(DelayedCalls, AFrameDelayOfZeroRunsBeforeTheCallReturnsAndOneRunsInTheNextFrame)
{
    auto& host = MakeHost();
    int zero = 0, one = 0, three = 0;
    BehaviourExtension::InvokeDelayFrame(host, 0, [&] { ++zero; });
    BehaviourExtension::InvokeDelayFrame(host, -2, [&] { ++zero; });
    // Checked before any frame has run: a delay of zero or less calls the action directly and
    // doesn't queue it.
    EXPECT_EQ(zero, 2);
    BehaviourExtension::InvokeDelayFrame(host, 1, [&] { ++one; });
    BehaviourExtension::InvokeDelayFrame(host, 3, [&] { ++three; });
    // An empty action is accepted. It comes due in the same frame as one, and that frame has to
    // get through it without a call.
    BehaviourExtension::InvokeDelayFrame(host, 1, nullptr);
    EXPECT_EQ(one, 0);
    Frames(1);
    EXPECT_EQ(one, 1);
    Frames(1);
    EXPECT_EQ(three, 0);
    Frames(1);
    EXPECT_EQ(three, 1);
    Frames(5);
    // Two immediate calls, one after a frame and one after three make 4. The five extra frames
    // would expose a call that repeats.
    EXPECT_EQ(zero + one + three, 4) << "each runs once";
}

TEST_F(DelayedCalls, GameTimeWaitsForTheTimeScaleButRealTimeDoesNot)
{
    auto& host = MakeHost();
    int game = 0, real = 0;
    // At a scale of 0 game time stands still while the frames go on. The checks at 1.9 and 2.1
    // seconds bracket the delay of 2, which leaves room for the length of a frame.
    Time::SetTimeScale(0);
    BehaviourExtension::InvokeDelay(host, 2, [&] { ++game; });
    BehaviourExtension::InvokeDelayRealtime(host, 2, [&] { ++real; });
    Run(1.9f);
    EXPECT_EQ(real, 0);
    Run(0.2f);
    EXPECT_EQ(real, 1);
    Run(3);
    EXPECT_EQ(game, 0);
    // None of the 5.1 seconds spent at scale 0 count towards the game-time call, so it needs its
    // full 2 seconds from here.
    Time::SetTimeScale(1);
    Run(1.9f);
    EXPECT_EQ(game, 0);
    Run(0.2f);
    EXPECT_EQ(game, 1);
}

TEST_F(DelayedCalls, UntilFiresOnTheFirstFrameThatTheConditionHolds)
{
    auto& host = MakeHost();
    bool ready = false;
    int fired = 0;
    // Both lambdas hold references to locals, which have to outlive the wait. The condition is
    // asked again as frames run, and the call ends with its first firing even though ready stays
    // true.
    BehaviourExtension::InvokeDelayUntil(
        host, [&] { return ready; }, [&] { ++fired; });
    Frames(3);
    EXPECT_EQ(fired, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(DelayedCalls, ACallWhoseHostIsDestroyedOrDeactivatedBeforeItIsDueNeverRuns)
{
    auto& doomed = MakeHost("Doomed");
    auto& sleeper = MakeHost("Sleeper");
    int fired = 0;
    BehaviourExtension::InvokeDelay(doomed, 0.5f, [&] { ++fired; });
    BehaviourExtension::InvokeDelayRealtime(sleeper, 0.5f, [&] { ++fired; });
    BehaviourExtension::InvokeDelayFrame(sleeper, 2, [&] { ++fired; });
    // One frame passes so that all three calls are under way, yet the two-frame call isn't due.
    // The hosts are changed only then.
    Frames(1);
    Destroy(doomed.Owner());
    // The sleeper is inactive for 0.2 seconds, during which its two-frame call would come due, and
    // is active again well before 0.5 seconds. Neither call runs later, so deactivating cancels a
    // wait and doesn't merely pause it.
    sleeper.Owner().SetActive(false);
    Run(0.2f);
    sleeper.Owner().SetActive(true);
    Run(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(DelayedCalls, TheInvokerIsMadeOnUseAndItsStopsReachOnlyItsOwnCalls)
{
    // These stops must come before the first Invoke, which creates the singleton. The 1 is an
    // identifier that no call has handed out yet, and an unknown one is ignored.
    Invoker::StopInvoke(1);
    Invoker::StopAllInvoke();
    EXPECT_FALSE(Invoker::IsSingletonAlive()) << "stopping makes no invoker";
    EXPECT_FALSE(FindObjectOfType<Invoker>());

    auto& host = MakeHost();
    int invoked = 0, stopped = 0, hosted = 0;
    auto first = Invoker::InvokeDelay(0.5f, [&] { ++stopped; });
    Invoker::InvokeDelayRealtime(0.5f, [&] { ++invoked; });
    ASSERT_TRUE(Invoker::IsSingletonAlive());
    EXPECT_EQ(Invoker::I()->Name(), "[Invoker]");
    // Only the call with this identifier is stopped. The realtime call started beside it has the
    // same delay and still fires.
    Invoker::StopInvoke(first);
    Run(1);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(invoked, 1);

    Invoker::InvokeDelay(0.5f, [&] { ++stopped; });
    Invoker::InvokeDelayFrame(3, [&] { ++stopped; });
    // Started on host and not through the Invoker, so StopAllInvoke below doesn't reach it,
    // although it is pending at the same moment as the two that are stopped.
    BehaviourExtension::InvokeDelay(host, 0.5f, [&] { ++hosted; });
    Invoker::StopAllInvoke();
    Run(1);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(hosted, 1);
}

TEST_F(DelayedCalls, AutoInvokeFiresAfterEachEnablingUnlessCutShort)
{
    auto object = SceneObject::Create("Auto");
    // The wait begins when the component is enabled. Keeping the object inactive until the delay,
    // the clock and the subscriber are set stops a wait from starting with default settings.
    object->SetActive(false);
    auto& automatic = object->AddComponent<AutoInvokeWithDelay>();
    automatic._delay = 1;
    automatic._useRealtime = true;
    int fired = 0;
    automatic.OnInvoke.Subscribe([&] { ++fired; });
    Time::SetTimeScale(0);

    object->SetActive(true);
    Run(0.5f);
    // The first wait would end at 1.0 seconds but is dropped at 0.5, and the second runs from 0.5
    // to 1.5. At 1.2 seconds nothing has fired, which rules out the first wait; at 1.6 the second
    // has, once.
    object->SetActive(false);
    object->SetActive(true);
    Run(0.7f);
    EXPECT_EQ(fired, 0) << "the first wait was cut short; the second is not due yet";
    Run(0.4f);
    EXPECT_EQ(fired, 1);

    // The object is switched off and on after the change so that a new wait starts under the new
    // setting.
    automatic._useRealtime = false;
    object->SetActive(false);
    object->SetActive(true);
    Run(2);
    EXPECT_EQ(fired, 1) << "game time stands still";
    Time::SetTimeScale(1);
    // The 2 seconds at scale 0 added nothing, so the whole delay of 1 second passes here and
    // brings the second firing.
    Run(1.1f);
    EXPECT_EQ(fired, 2);
}
