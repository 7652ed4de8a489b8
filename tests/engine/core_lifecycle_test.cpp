// The object model's promises: callback order, destruction and deactivation from inside
// callbacks and routines, dead handles and listeners, and time scale 0.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/GameTest.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
// The one log that all components in these tests write to. It outlives a test, so the fixture
// empties it before each one.
std::vector<std::string> calls;

// Writes its lifecycle callbacks to the log as tag.step and then runs an optional hook, which lets
// a test act from inside the callback. Frame callbacks run their hook but are not logged, so
// running frames adds no entries for them.
class Recorder : public Component
{
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    // A create or enable hook has to be set before its callback runs, so those tests add the
    // recorder inside a template or under an inactive parent. On a live object both callbacks are
    // over when AddComponent returns.
    std::function<void(Recorder&)> onCreate, onEnable, onStart, onFrame;

protected:
    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnStart() override { Note("start", onStart); }
    void OnFrame() override
    {
        if (onFrame)
            onFrame(*this);
    }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }

private:
    void Note(const char* step, const std::function<void(Recorder&)>& hook)
    {
        // Logged before the hook runs, so whatever the hook adds to the log comes after the
        // callback's own entry.
        calls.push_back(tag + "." + step);
        if (hook)
            hook(*this);
    }
};

Recorder& AddRecorder(SceneObject& object, std::string tag)
{
    return object.AddComponent<Recorder>(std::move(tag));
}

class Lifecycle : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        calls.clear();
    }
};
}

TEST_F(Lifecycle, TemplateRunsCreateThenEnableInHierarchyOrderAfterItReturns)
{
    Recorder* child = nullptr;
    Template build = [&] {
        auto root = SceneObject::Create("Root");
        AddRecorder(*root, "root");
        auto inner = SceneObject::Create("Child", root.Get());
        child = &AddRecorder(*inner, "child");
        auto hidden = SceneObject::Create("Hidden", root.Get());
        AddRecorder(*hidden, "hidden");
        // Switched off before the template returns, so this recorder gets neither create nor
        // enable until it is first activated.
        hidden->SetActive(false);
        EXPECT_TRUE(calls.empty()) << "no callback may run while a template builds";
        return root;
    };
    auto root = Instantiate(build);
    // All creates come before the first enable, so an enable callback can count on its neighbours
    // having been created.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.create", "child.create", "root.enable", "child.enable"}));
    calls.clear();
    Frames(1);
    // Start waits for the first frame; instantiating alone does not run it.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.start", "child.start"}));
    calls.clear();
    // The first activation makes up for the skipped create and then enables, at once and without a
    // frame.
    root->Find("Hidden")->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.create", "hidden.enable"}));
    (void)child;
}

TEST_F(Lifecycle, DestroyInsideCreateFinishesTheCallAndNeverEnables)
{
    Template build = [&] {
        auto root = SceneObject::Create("Root");
        auto& recorder = AddRecorder(*root, "self");
        recorder.onCreate = [](Recorder& self) {
            // Destroy does not cut the running callback short: the next line still executes, and
            // the object is freed only at the end of the frame.
            Destroy(self.Owner());
            calls.push_back("after-destroy");
        };
        return root;
    };
    Ref<SceneObject> root = Instantiate(build);
    EXPECT_TRUE(root) << "handles stay valid until the end of the frame";
    Frames(1);
    EXPECT_FALSE(root);
    // There is no enable, and so no disable either, since the component was never enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"self.create", "after-destroy", "self.destroy"}));
}

TEST_F(Lifecycle, DeactivatingASiblingFromEnableSkipsItsEnable)
{
    auto parent = SceneObject::Create("Parent");
    // The inactive parent holds back the callbacks of both children until the hook is in place;
    // activating it then runs them in one pass.
    parent->SetActive(false);
    auto first = SceneObject::Create("First", parent.Get());
    auto second = SceneObject::Create("Second", parent.Get());
    AddRecorder(*first, "first").onEnable = [&](Recorder&) { second->SetActive(false); };
    AddRecorder(*second, "second");
    parent->SetActive(true);
    // The creates are over before the first enable runs, so second has been created when it is
    // switched off, and only its enable is left out.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.create", "second.create", "first.enable"}));
}

TEST_F(Lifecycle, DestroyDisablesAtOnceAndFreesAtTheEndOfTheFrame)
{
    auto object = SceneObject::Create("Ship");
    auto& recorder = AddRecorder(*object, "ship");
    Ref<Recorder> handle(&recorder);
    // Drops the create and enable entries that adding the recorder has just written.
    calls.clear();
    Destroy(*object);
    EXPECT_EQ(calls, (std::vector<std::string>{"ship.disable"}));
    // Disabled but not yet freed: the handle stays good for the rest of the frame.
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"ship.disable", "ship.destroy"}));
    EXPECT_FALSE(handle);
    // Going through a dead handle throws instead of touching freed memory.
    EXPECT_THROW(handle->tag, NullReferenceError);
}

TEST_F(Lifecycle, DestroyingAnotherObjectDuringFrameStopsItsFrameCallback)
{
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    int bFrames = 0;
    // a went live first, so its frame callback runs before that of b and destroys b while b is
    // still waiting for its turn in the same frame. The hook runs again in the second frame, when
    // b is already gone.
    AddRecorder(*a, "a").onFrame = [&](Recorder&) { Destroy(b); };
    AddRecorder(*b, "b").onFrame = [&](Recorder&) { ++bFrames; };
    Frames(2);
    EXPECT_EQ(bFrames, 0);
}

namespace
{
// The coroutine keeps its own copies of the parameters, but the log is only pointed to, so the
// caller's vector has to outlive the routine.
Routine Steps(std::vector<std::string>* log, Ref<SceneObject> victim)
{
    log->push_back("first");
    co_await NextFrame();
    log->push_back("second");
    if (victim)
        victim->SetActive(false);
    // Deactivating the host does not stop a step halfway. The routine runs on to its next co_await
    // and is not resumed from there.
    log->push_back("after-deactivate");
    co_await WaitSeconds(1);
    log->push_back("never");
}

// Has no end of its own: it adds one for each half second of game time while its host keeps it
// running.
Routine Timed(int* count)
{
    while (true)
    {
        co_await WaitSeconds(0.5f);
        ++*count;
    }
}

Routine Realtime(bool* done)
{
    co_await WaitRealtime(0.5f);
    *done = true;
}

Routine Child(std::vector<std::string>* log)
{
    log->push_back("child-1");
    co_await NextFrame();
    log->push_back("child-2");
}

Routine Parent(std::vector<std::string>* log)
{
    log->push_back("parent-1");
    // The child's first step runs inside this one, without a frame between them. The parent goes
    // on only after the child has returned.
    co_await Child(log);
    log->push_back("parent-2");
}
}

TEST_F(Lifecycle, RoutineThatDeactivatesItsHostEndsAtItsNextWait)
{
    auto host = SceneObject::Create("Host");
    auto& recorder = AddRecorder(*host, "host");
    std::vector<std::string> log;
    recorder.StartRoutine(Steps(&log, host));
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "the first step runs inside the start";
    // Three seconds are well past the one-second wait, so the last entry would show up if the
    // routine were still alive.
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "after-deactivate"}));
    // Activating the host again does not bring the ended routine back: the log stays at three
    // entries.
    host->SetActive(true);
    Run(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Lifecycle, TimeScaleZeroStopsGameTimeButNotRealTime)
{
    auto host = SceneObject::Create("Host");
    auto& recorder = AddRecorder(*host, "host");
    int ticks = 0;
    bool realDone = false;
    // Started before the scale changes, so the test also covers a wait that is already under way
    // when game time stops.
    recorder.StartRoutine(Timed(&ticks));
    Time::SetTimeScale(0);
    recorder.StartRoutine(Realtime(&realDone));
    bool invoked = false;
    recorder.Invoke("Later", 0.1f, [&] { invoked = true; });
    // Two seconds still pass in real time, enough for the half-second realtime wait, while the
    // routine and the delayed call on game time stand still.
    Run(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(invoked);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(1);
    // The waits end at about 0.5 and 1.0 seconds. The extra 0.05 absorbs the rounding to whole
    // frames and stays far from the third at 1.5.
    Run(1.05f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(invoked);
}

TEST_F(Lifecycle, AwaitedRoutineRunsUnderTheSameHost)
{
    auto host = SceneObject::Create("Host");
    auto& recorder = AddRecorder(*host, "host");
    std::vector<std::string> log;
    recorder.StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-1", "child-1"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-1", "child-1", "child-2", "parent-2"}));
}

TEST_F(Lifecycle, RepeatingInvokeKeepsItsRhythmAndCancels)
{
    auto host = SceneObject::Create("Ship");
    auto& recorder = AddRecorder(*host, "ship");
    int fired = 0;
    // A first delay of 3 and then every 3 seconds: it fires at 3, 6 and 9 within the ten seconds,
    // and would fire next at 12.
    recorder.InvokeRepeating("ReduceHP", 3, 3, [&] { ++fired; });
    Run(10);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(recorder.IsInvoking("ReduceHP"));
    recorder.CancelInvoke("ReduceHP");
    // Runs to second 15, past the next due time, so a call that was still pending would raise the
    // count.
    Run(5);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(recorder.IsInvoking("ReduceHP"));
}

TEST_F(Lifecycle, ExceptionInACallbackIsOneErrorLineAndTheFrameGoesOn)
{
    auto host = SceneObject::Create("Host");
    int after = 0;
    AddRecorder(*host, "bad").onFrame = [](Recorder&) { throw std::runtime_error("boom"); };
    // Added after the throwing component on the same object, so it runs only if the exception is
    // contained to one callback.
    AddRecorder(*host, "good").onFrame = [&](Recorder&) { ++after; };
    ExpectError("boom");
    Frames(1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST_F(Lifecycle, AGuardNamesThePlaceOnlyOnceItsActionHasFailed)
{
    int named = 0;
    // Passed as a callable, so the text is built only when it is needed; the counter shows whether
    // that happened.
    auto where = [&] {
        ++named;
        return std::string("the sky");
    };
    Log::Guard(where, [] {});
    EXPECT_EQ(named, 0);
    ExpectError("the sky: boom");
    Log::Guard(where, [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(named, 1);
    ExpectError("the sea: an unknown exception");
    // The place may also be a plain string. A thrown int carries no message, so the line says
    // unknown exception instead.
    Log::Guard("the sea", [] { throw 1; });
    EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(Lifecycle, EventListenersAreSnapshottedAndDieWithTheirOwner)
{
    Event<int> changed;
    auto owner = SceneObject::Create("Owner");
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference and so sees the id that
    // is assigned only further down.
    ListenerId second = 0;
    changed.Subscribe(owner.Get(), [&](int v) {
        heard.push_back("first" + std::to_string(v));
        changed.Unsubscribe(second);
        // This listener has no owner, so it outlives the object that the first one is tied to.
        changed.Subscribe([&](int w) { heard.push_back("late" + std::to_string(w)); });
    });
    second = changed.Subscribe([&](int v) { heard.push_back("second" + std::to_string(v)); });
    changed(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "second1"})) << "the walk uses the snapshot";
    heard.clear();
    Destroy(*owner);
    Frames(1);
    changed(2);
    // The first listener died with its owner and the second was unsubscribed. The late one was
    // added once, because the first ran once.
    EXPECT_EQ(heard, (std::vector<std::string>{"late2"}));
}

TEST_F(Lifecycle, ScenesLoadAtTheEndOfALaterFrameAndUnloadWithTheirObjects)
{
    SceneManager::Register("Battle", [] { AddRecorder(*SceneObject::Create("Ship"), "ship"); });
    auto load = SceneManager::LoadScene("Battle", LoadSceneMode::Additive);
    EXPECT_FALSE(load->isDone);
    // Loading is only requested so far: the builder has not run, and nothing of the scene exists
    // before the frame ends.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    Frames(1);
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(calls, (std::vector<std::string>{"ship.create", "ship.enable"}));
    auto ship = FindObjectOfType<Recorder>();
    ASSERT_TRUE(ship);
    auto unload = SceneManager::UnloadScene("Battle");
    // By the end of these frames the scene is gone and its ship freed, so the handle taken above
    // reads as dead.
    Frames(2);
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(ship);
    EXPECT_EQ(SceneManager::GetSceneByName("Battle"), nullptr);
    EXPECT_TRUE(SceneManager::UnloadScene("Battle")->isDone) << "unloading what is not loaded completes at once";
}

TEST_F(Lifecycle, AddingAComponentToALiveObjectRunsCreateAndEnableAtOnce)
{
    auto object = SceneObject::Create("[Invoker]");
    AddRecorder(*object, "lazy");
    // No frame has run, so start is still missing from the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"lazy.create", "lazy.enable"}));
}

TEST_F(Lifecycle, EulerAnglesFollowTheEngineSpace)
{
    auto object = SceneObject::Create("Camera");
    object->transform.SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns forward onto the positive x axis.
    EXPECT_NEAR(object->transform.Forward().x, 1, 1e-5);
    object->transform.SetEulerAngles({30, 0, 0});
    // The sine of 30 degrees is 0.5, so y should be about -0.5.
    EXPECT_LT(object->transform.Forward().y, -0.4f) << "a positive pitch looks down";
    object->transform.SetEulerAngles({-10, 270, 5});
    auto angles = object->transform.EulerAngles();
    // Angles are read back between 0 and 360, so the -10 that was set returns as 350.
    EXPECT_NEAR(angles.x, 350, 1e-3);
    EXPECT_NEAR(angles.y, 270, 1e-3);
    EXPECT_NEAR(angles.z, 5, 1e-3);
}

namespace
{
// Per-frame steps overridden every way a class can: in public, protected or private, or in a base.
// The physics step runs on its own clock, so it is counted apart.
int physicsSteps = 0;
class PublicSteps : public Component
{
public:
    void OnFrame() override { calls.push_back("public.frame"); }
    void OnPhysicsStep() override { ++physicsSteps; }
};
class ProtectedSteps : public Component
{
protected:
    void AfterFrame() override { calls.push_back("protected.after"); }
};
class PrivateSteps : public Component
{
    void OnFrame() override { calls.push_back("private.frame"); }
};
class InheritedSteps : public ProtectedSteps
{
};
// Overrides no step. Placed first on the object below, it must neither add a call nor disturb the
// order of the others.
class NoSteps : public Component
{
};
}

TEST_F(Lifecycle, EachPerFrameStepReachesEveryOverrideInTheOrderTheComponentsWentLive)
{
    auto object = SceneObject::Create("Steps");
    object->AddComponent<NoSteps>();
    object->AddComponent<PrivateSteps>();
    object->AddComponent<InheritedSteps>();
    auto& first = object->AddComponent<PublicSteps>();
    object->AddComponent<ProtectedSteps>();
    auto& last = object->AddComponent<PrivateSteps>();
    physicsSteps = 0;
    Frames(1);
    // Every OnFrame comes before the first AfterFrame, and within a step the components follow the
    // order in which they went live. Nothing needs clearing first, because these classes do not
    // log create or enable.
    EXPECT_EQ(calls, (std::vector<std::string>{"private.frame", "public.frame", "private.frame", "protected.after",
                                               "protected.after"}));
    // A single frame need not contain a physics step, so several are run before the count is
    // checked.
    Frames(5);
    EXPECT_GT(physicsSteps, 0);

    // Off and on again: it goes live last, and a switched-off step is called no more.
    first.SetEnabled(false);
    calls.clear();
    physicsSteps = 0;
    Frames(5);
    EXPECT_EQ(physicsSteps, 0);
    first.SetEnabled(true);
    calls.clear();
    Frames(1);
    // The public component was second among the frame callbacks and is now third, behind the
    // private one added after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"private.frame", "private.frame", "public.frame", "protected.after",
                                               "protected.after"}));
    // The one that moved up when the first went off can be switched off in its new place.
    last.SetEnabled(false);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"private.frame", "public.frame", "protected.after", "protected.after"}));
    Destroy(*object);
    // Emptied after Destroy, so only a call made in a later frame could fill it.
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());
}
