/*
 * Runs the game: it owns the scenes, systems and tasks, calls component callbacks and advances
 * time one RunFrame at a time. Callbacks may change the tree while it is being walked, so the code
 * iterates over copies or by index, blanks list entries instead of erasing them, and puts off
 * freeing objects until FinishDestruction. Builds raise _buildDepth, which holds back callbacks
 * until the outermost build is complete. Begin makes the one current world, Quit runs the closing
 * callbacks, and End deletes it.
 */
#include "engine/core/World.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Engine
{
namespace
{
World* current = nullptr;
// Set while the world is being deleted, so that Exists reads false although Current still returns
// the world.
bool tearingDown = false;
constexpr float MaxFrameStep = 0.1f;
constexpr int MaxPhysicsSteps = 5;

// Runs one callback and logs whatever it throws, so a failing component does not stop the others
// or the frame. The component is used again for the message, which works even after it destroyed
// itself, because destruction only marks it until later.
template <class F>
void Safely(Component& component, const char* step, F&& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        Log::Error("{}.{} on '{}': {}", TypeName(typeid(component)), step, component.Name(), error.what());
    }
    catch (...)
    {
        Log::Error("{}.{} on '{}': an unknown exception", TypeName(typeid(component)), step, component.Name());
    }
}

// Gathers an object and its active descendants, parents first. An inactive or destroyed object
// cuts off its whole branch. The object's own ancestors are not looked at; Activate checks them
// beforehand.
void CollectActive(SceneObject& object, std::vector<SceneObject*>& into)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    into.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectActive(object.Child(i), into);
}

// Gathers the whole tree, parents first, including inactive objects and those already marked for
// destruction.
void CollectAll(SceneObject& object, std::vector<SceneObject*>& into)
{
    into.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectAll(object.Child(i), into);
}

// A copy of the pointers, because a callback that adds a component can reallocate the object's own
// list during the loop.
std::vector<Component*> ComponentsOf(const SceneObject& object)
{
    std::vector<Component*> components;
    components.reserve(object.Components().size());
    for (auto& component : object.Components())
        components.push_back(component.get());
    return components;
}
}

World::World() = default;

World& World::Current()
{
    if (!current)
        throw std::logic_error("no world is running");
    return *current;
}

// Tree changes made during teardown ask this first and then skip their callbacks.
bool World::Exists()
{
    return current != nullptr && !tearingDown;
}

World& World::Begin()
{
    // A world still running is deleted first, so there is never more than one.
    End();
    Time::Control::Reset();
    ResetRandom();
    Log::ClearErrors();
    current = new World();
    return *current;
}

void World::End()
{
    if (!current)
        return;
    // The flag goes up before the delete and current is cleared after it, so destructors can still
    // reach the world while Exists already tells them that it is closing.
    tearingDown = true;
    delete current;
    current = nullptr;
    tearingDown = false;
}

World::~World()
{
    // Routine frames are destroyed first, so that their local variables go while the scene objects
    // they may refer to still exist. The scenes then go before the systems.
    for (auto& task : _tasks)
        if (task->routine)
            task->routine.destroy();
    _tasks.clear();
    _scenes.clear();
    _systemOrder.clear();
    _systems.clear();
}

// ----- life cycle -----

void World::Activate(SceneObject& root)
{
    // A build activates its objects itself at the end, so calls made in the middle of one do
    // nothing.
    if (_buildDepth > 0 || !root.ActiveInHierarchy())
        return;
    std::vector<SceneObject*> objects;
    CollectActive(root, objects);
    // Handles instead of raw pointers, so an object freed by a callback is skipped.
    std::vector<Ref<SceneObject>> alive(objects.begin(), objects.end());
    // Creation and enabling are two passes: each OnCreate in the tree runs before the first
    // OnEnable, so OnEnable can rely on its neighbours being set up. A disabled component still
    // gets OnCreate.
    for (auto& object : alive)
    {
        if (!object)
            continue;
        for (auto component : ComponentsOf(*object))
            if (!component->_created && !component->_destroyRequested)
            {
                // Set before the call, so a nested activation or an exception cannot lead to a
                // second OnCreate.
                component->_created = true;
                Safely(*component, "OnCreate", [&] { component->OnCreate(); });
            }
    }
    for (auto& object : alive)
    {
        if (!object || !object->ActiveInHierarchy())
            continue;
        // The conditions are tested again for each component, because an earlier callback may have
        // disabled it, destroyed it or switched off its object.
        for (auto component : ComponentsOf(*object))
            if (component->_created && component->_enabled && !component->_live && !component->_destroyRequested &&
                object->ActiveInHierarchy())
                Enable(*component);
    }
}

void World::Deactivate(SceneObject& root)
{
    std::vector<SceneObject*> objects;
    // Inactive children are included, since their components can still have tasks to stop. Disable
    // itself skips components that are not live.
    CollectAll(root, objects);
    for (auto object : objects)
        for (auto component : ComponentsOf(*object))
        {
            Disable(*component);
            if (component->_taskCount > 0)
                StopTasks(*component);
        }
}

// Makes a component live. It is entered in the lists before OnEnable runs, so a component that
// disables itself in that callback can be taken out again.
void World::Enable(Component& component)
{
    component._live = true;
    component._liveIndex = static_cast<int>(_live.size());
    _live.push_back(&component);
    // Bit 0 is OnFrame, bit 1 OnPhysicsStep and bit 2 AfterFrame. A component with steps 5 joins
    // lists 0 and 2 and is not called in physics steps.
    for (int step = 0; step < 3; ++step)
        if (component._steps & (1 << step))
        {
            component._stepIndex[step] = static_cast<int>(_stepping[step].size());
            _stepping[step].push_back(&component);
        }
    // The pending flag keeps a component that is switched off and on again before its start from
    // being queued twice.
    if (!component._started && !component._startPending)
    {
        component._startPending = true;
        _pendingStarts.push_back(&component);
    }
    Safely(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component)
{
    if (!component._live)
        return;
    // Cleared before the callback, so disabling it again from within OnDisable does nothing.
    component._live = false;
    Unlist(component);
    Safely(component, "OnDisable", [&] { component.OnDisable(); });
}

// Blanks the component's list entries instead of erasing them. Erasing would shift the entries
// behind them, making their stored indices wrong and causing a pass in progress to skip one.
// RunFrame removes the blanks at the end of the frame.
void World::Unlist(Component& component)
{
    auto unlist = [&](std::vector<Component*>& list, int& index) {
        if (index >= 0 && index < static_cast<int>(list.size()) && list[index] == &component)
            list[index] = nullptr;
        // With -1 stored, a second call finds nothing to remove.
        index = -1;
    };
    unlist(_live, component._liveIndex);
    for (int step = 0; step < 3; ++step)
        unlist(_stepping[step], component._stepIndex[step]);
}

// Brings up a component added outside a build. If its object is inactive, nothing happens yet and
// a later Activate does the work.
void World::CreateAndEnable(Component& component)
{
    if (_buildDepth > 0 || !component.Owner().ActiveInHierarchy())
        return;
    if (!component._created)
    {
        component._created = true;
        Safely(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // OnCreate may have disabled or destroyed the component or switched off its object, so the
    // state is read again.
    if (component._enabled && !component._live && !component._destroyRequested && component.Owner().ActiveInHierarchy())
        Enable(component);
}

void World::FlushStarts()
{
    // An OnStart can enable further components, which join the queue; the loop goes on until no
    // more arrive. The batch is moved out first, so that the queue can grow while the batch is
    // walked.
    while (!_pendingStarts.empty())
    {
        auto starting = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto component : starting)
        {
            if (!component)
                continue;
            // A component disabled before its start loses its place here and stays unstarted, so
            // enabling it again queues it anew.
            component->_startPending = false;
            if (component->_live && !component->_started)
            {
                component->_started = true;
                Safely(*component, "OnStart", [&] { component->OnStart(); });
            }
        }
    }
}

void World::ForEachLive(void (Component::*step)())
{
    // The index picks the list that Enable filled for this step, in the same order as the step
    // bits.
    int index = step == &Component::OnFrame ? 0 : step == &Component::OnPhysicsStep ? 1 : 2;
    const char* name = index == 0 ? "OnFrame" : index == 1 ? "OnPhysicsStep" : "AfterFrame";
    // By index and up to the count at the start: a component enabled during the pass waits for
    // the next one.
    auto& list = _stepping[index];
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto component = list[i];
        // Entries are null for components disabled since the last clean-up, including those
        // disabled earlier in this pass.
        if (component && component->_live)
            Safely(*component, name, [&] { (component->*step)(); });
    }
}

// Marks a whole tree for destruction. Its components are disabled and their tasks stopped now,
// while OnDestroy and the freeing wait for FinishDestruction, so pointers held by running
// callbacks stay valid until then.
void World::DestroyObject(SceneObject& object)
{
    if (object._destroyRequested)
        return;
    // Disable first, while the tree still reads as active to its callbacks' checks.
    Deactivate(object);
    std::vector<SceneObject*> objects;
    CollectAll(object, objects);
    for (auto each : objects)
    {
        each->_destroyRequested = true;
        for (auto component : ComponentsOf(*each))
            component->_destroyRequested = true;
    }
    // Only the top object is queued, because freeing it frees its children too.
    _destroyedObjects.push_back(&object);
}

void World::DestroyComponent(Component& component)
{
    if (component._destroyRequested)
        return;
    Disable(component);
    if (component._taskCount > 0)
        StopTasks(component);
    component._destroyRequested = true;
    _destroyedComponents.push_back(&component);
}

// Completes the destruction asked for since the last call. OnDestroy runs for the whole batch
// before anything in it is freed, so these callbacks can still read each other's objects. They may
// destroy more, which the outer loop takes up as a new batch.
void World::FinishDestruction()
{
    while (!_destroyedObjects.empty() || !_destroyedComponents.empty())
    {
        // Handles notice when an entry has gone. A component destroyed shortly before its object
        // is in both batches: it is freed with the object, and its handle is then empty.
        std::vector<Ref<SceneObject>> objects(_destroyedObjects.begin(), _destroyedObjects.end());
        std::vector<Ref<Component>> components(_destroyedComponents.begin(), _destroyedComponents.end());
        _destroyedObjects.clear();
        _destroyedComponents.clear();
        for (auto& object : objects)
        {
            if (!object)
                continue;
            std::vector<SceneObject*> tree;
            CollectAll(*object, tree);
            for (auto each : tree)
                for (auto component : ComponentsOf(*each))
                    if (component->_created)
                    {
                        component->_created = false;
                        Safely(*component, "OnDestroy", [&] { component->OnDestroy(); });
                    }
        }
        for (auto& component : components)
            if (component && component->_created)
            {
                component->_created = false;
                Safely(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
        for (auto& object : objects)
            if (object)
                Free(*object);
        for (auto& component : components)
            if (auto raw = component.Get())
            {
                auto& list = raw->_owner->_components;
                auto found = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == raw; });
                if (found != list.end())
                    list.erase(found);
            }
    }
    // Scenes that were unloaded go once their objects have.
    std::erase_if(_scenes, [&](const std::unique_ptr<Scene>& scene) {
        return !scene->_loaded && scene->_roots.empty() && scene.get() != _buildingScene;
    });
}

void World::Free(SceneObject& object)
{
    // Taken out of its owner's list before it is destroyed, so the destructors do not run in the
    // middle of an erase on that list.
    auto owned = object.Detach();
    owned.reset();
}

// ----- instantiation and search -----

Ref<SceneObject> World::Instantiate(const Template& build, SceneObject* parent)
{
    // While the depth is above 0, attached components get no callbacks. A build that instantiates
    // something else nests the count, and only the outermost call activates.
    ++_buildDepth;
    Ref<SceneObject> root;
    try
    {
        root = build();
    }
    catch (...)
    {
        // The depth has to come down on failure too, or nothing would be activated from then on.
        --_buildDepth;
        throw;
    }
    --_buildDepth;
    // The local placement is kept, so the build's position is read relative to the new parent.
    if (root && parent)
        root->SetParent(parent, false);
    if (_buildDepth == 0)
    {
        // Moved out first, because the callbacks below may instantiate more and fill the list
        // again.
        auto built = std::move(_builtObjects);
        _builtObjects.clear();
        if (root)
            Activate(*root);
        // Reaches objects built outside the root's tree. Those already activated with the root
        // pass through unchanged, as their flags are set.
        for (auto& object : built)
            if (object)
                Activate(*object);
    }
    return root;
}

Ref<SceneObject> World::Instantiate(const Template& build, const Vector3& position, const Quaternion& rotation,
                                    SceneObject* parent)
{
    // Placed before its callbacks run, so OnCreate already sees where it is.
    ++_buildDepth;
    Ref<SceneObject> root;
    try
    {
        // The depth is already at least 1, so the inner call leaves activation to this one.
        root = Instantiate(build, parent);
    }
    catch (...)
    {
        --_buildDepth;
        throw;
    }
    if (root)
        root->transform.SetPositionAndRotation(position, rotation);
    --_buildDepth;
    if (_buildDepth == 0)
    {
        auto built = std::move(_builtObjects);
        _builtObjects.clear();
        if (root)
            Activate(*root);
        for (auto& object : built)
            if (object)
                Activate(*object);
    }
    return root;
}

// Visits objects in loaded scenes, parents before children, until visit returns true, which ends
// the whole search. With includeInactive false, an inactive object hides its branch as well.
void World::Walk(bool includeInactive, const std::function<bool(SceneObject&)>& visit)
{
    std::function<bool(SceneObject&)> walk = [&](SceneObject& object) {
        if (object.IsDestroyed() || (!includeInactive && !object.ActiveSelf()))
            return false;
        if (visit(object))
            return true;
        for (int i = 0; i < object.ChildCount(); ++i)
            if (walk(object.Child(i)))
                return true;
        return false;
    };
    for (auto& scene : _scenes)
    {
        if (!scene->_loaded)
            continue;
        for (auto& root : scene->_roots)
            if (walk(*root))
                return;
    }
}

// Counts the objects still held by any scene, including inactive ones and those marked for
// destruction but not yet freed.
int World::LiveObjectCount() const
{
    int count = 0;
    std::function<void(const SceneObject&)> add = [&](const SceneObject& object) {
        ++count;
        for (int i = 0; i < object.ChildCount(); ++i)
            add(object.Child(i));
    };
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots)
            add(*root);
    return count;
}

// ----- routines and delayed calls -----

RoutineHandle World::Schedule(Component& host, Routine::Handle routine)
{
    auto task = std::make_unique<Task>();
    task->id = _nextTask++;
    task->host = Ref<Component>(&host);
    // The raw pointer serves only for comparing addresses in StopTasks, while the handle tells
    // whether the host still exists.
    task->hostRaw = &host;
    task->routine = routine;
    // Refers to the task on the heap, so it stays valid when the list grows.
    auto& added = *task;
    _tasks.push_back(std::move(task));
    ++host._taskCount;
    return added.id;
}

// Finished or stopped tasks are not found, even while they are still in the list.
World::Task* World::FindTask(RoutineHandle handle)
{
    for (auto& task : _tasks)
        if (task->id == handle && !task->done)
            return task.get();
    return nullptr;
}

// Runs a routine up to its next wait. The running flag keeps StopTask from destroying the
// coroutine frame while its code is executing, and the saved _currentTask lets steps nest.
void World::Resume(Task& task)
{
    auto previous = _currentTask;
    _currentTask = &task;
    task.running = true;
    task.stepFrame = Time::FrameCount();
    task.routine.resume();
    task.running = false;
    _currentTask = previous;
    auto& promise = task.routine.promise();
    // The exception was stored in the promise, so it is thrown again here to read its message. A
    // failed routine is finished and is not resumed.
    if (promise.error)
    {
        auto error = promise.error;
        promise.error = nullptr;
        try
        {
            std::rethrow_exception(error);
        }
        catch (const std::exception& e)
        {
            Log::Error("a routine on '{}': {}", task.host ? task.host->Name() : std::string("?"), e.what());
        }
        catch (...)
        {
            Log::Error("a routine failed with an unknown exception");
        }
        task.done = true;
    }
    if (task.routine.done())
        task.done = true;
    if (task.done && task.routine)
    {
        task.routine.destroy();
        task.routine = {};
        if (auto host = task.host.Get())
            --host->_taskCount;
    }
}

// Tells whether a task may go on in this pass. Waits for the end of the frame are considered in
// the late pass alone, and other waits and delayed calls in the main pass alone.
bool World::Ready(const Task& task, bool endOfFrame) const
{
    // A task without a coroutine is a delayed call, timed by game time, so it stands still while
    // the time scale is 0.
    if (!task.routine)
        return !endOfFrame && Time::TimeSinceStart() >= task.due;
    auto& wait = task.routine.promise().wait;
    using Kind = RoutineWait::Kind;
    if ((wait.kind == Kind::EndOfFrame) != endOfFrame)
        return false;
    switch (wait.kind)
    {
    case Kind::NextFrame:
        // A routine that stepped in frame 7 continues in frame 8 at the earliest, even if the
        // tasks run twice in one frame.
        return Time::FrameCount() > task.stepFrame;
    case Kind::GameTime:
        return Time::TimeSinceStart() >= wait.until;
    case Kind::RealTime:
        return Time::RealtimeSinceStartup() >= wait.until;
    case Kind::Until:
        // An empty condition is never fulfilled; such a routine waits until it is stopped.
        return wait.condition && wait.condition();
    case Kind::EndOfFrame:
        return true;
    case Kind::Child: {
        // Finished tasks are removed from the list, so a child that is not found has ended as
        // well.
        for (auto& other : _tasks)
            if (other->id == wait.child)
                return other->done;
        return true;
    }
    }
    return false;
}

void World::RunTasks(bool endOfFrame)
{
    // Tasks added during the pass lie beyond this count and wait for the next one.
    std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count && i < _tasks.size(); ++i)
    {
        auto& task = *_tasks[i];
        if (task.done || task.running)
            continue;
        auto host = task.host.Get();
        // A task ends for good when its host is destroyed or its object becomes inactive; it does
        // not resume on reactivation. Disabling only the component does not stop it.
        if (!host || host->_destroyRequested || !host->Owner().ActiveInHierarchy())
        {
            StopTask(task.id);
            continue;
        }
        bool ready = false;
        // A wait condition is game code and can throw. The task is then stopped, so that it does
        // not fail again in each frame.
        try
        {
            ready = Ready(task, endOfFrame);
        }
        catch (const std::exception& error)
        {
            Log::Error("a routine's wait on '{}': {}", host->Name(), error.what());
            StopTask(task.id);
            continue;
        }
        if (!ready)
            continue;
        if (task.routine)
            Resume(task);
        else
        {
            // A delayed call: repeating ones keep their rhythm from the first due time.
            if (task.repeating)
                task.due += task.rate;
            else
                task.done = true;
            // Called through a copy, so the callable stays alive whatever the call does to its
            // task.
            auto action = task.action;
            Safely(*host, task.name.empty() ? "Invoke" : task.name.c_str(), [&] { action(); });
            if (task.done)
                --host->_taskCount;
        }
    }
    // Finished tasks are not erased from inside a routine's step, because the task being resumed
    // is still in use further up the stack.
    if (_currentTask == nullptr)
        std::erase_if(_tasks, [](const std::unique_ptr<Task>& task) { return task->done && !task->running; });
}

// Ends the task with this id; an unknown or finished id is ignored. The entry stays in the list,
// marked done, until RunTasks removes it, so callers may be looping over the list.
void World::StopTask(RoutineHandle handle)
{
    for (auto& task : _tasks)
    {
        if (task->id != handle || task->done)
            continue;
        task->done = true;
        if (auto host = task->host.Get())
            --host->_taskCount;
        // A routine that stops itself finishes its current step first.
        if (task->routine && !task->running)
        {
            // Destroying a suspended coroutine runs the destructors of its local variables.
            task->routine.destroy();
            task->routine = {};
        }
        return;
    }
}

void World::StopTasks(const Component& host)
{
    for (auto& task : _tasks)
        if (!task->done && task->hostRaw == &host)
            StopTask(task->id);
}

// ----- the frame -----

void World::RunFrame(float unscaledSeconds)
{
    // After a stall of 0.25 seconds the game moves on by 0.1, and a negative step counts as 0.
    float step = std::clamp(unscaledSeconds, 0.0f, MaxFrameStep);
    // A held frame raises the frame count but moves no time. Input, late systems, drawing and
    // destruction still run; component steps, tasks and scene changes wait.
    if (_held)
    {
        Time::Control::BeginFrame(0, _realtime);
        EachSystem([](WorldSystem& system) { system.OnInput(); });
        EachSystem([](WorldSystem& system) { system.OnLate(); });
        if (drawHook)
            drawHook();
        FinishDestruction();
        return;
    }
    _realtime += step;
    Time::Control::BeginFrame(step, _realtime);

    FlushStarts();
    EachSystem([](WorldSystem& system) { system.OnInput(); });
    FlushStarts();

    // Frame time is saved up and spent in fixed steps. From 0, a frame of 0.05 runs two steps of
    // 0.02 and keeps 0.01 for the next frame. The small tolerance lets a step run when rounding
    // leaves the sum just short of 0.02.
    _physicsTime += Time::DeltaTime();
    for (int steps = 0; _physicsTime >= Time::FixedDeltaTime() - 1e-6f && steps < MaxPhysicsSteps; ++steps)
    {
        _physicsTime -= Time::FixedDeltaTime();
        Time::Control::EnterPhysicsStep(true);
        ForEachLive(&Component::OnPhysicsStep);
        EachSystem([](WorldSystem& system) { system.OnPhysicsStep(); });
        // Left before the starts are flushed, so OnStart reads the frame's delta and not the
        // physics step's.
        Time::Control::EnterPhysicsStep(false);
        FlushStarts();
    }
    // Drops time that the step limit left over. A step of 0.1 at time scale 2 saves up 0.2, five
    // steps use 0.1, and the other 0.1 is discarded instead of building up over the following
    // frames.
    if (_physicsTime > Time::FixedDeltaTime())
        _physicsTime = 0;

    ForEachLive(&Component::OnFrame);
    FlushStarts();
    RunTasks(false);
    FlushStarts();
    EachSystem([](WorldSystem& system) { system.OnAnimate(); });
    FlushStarts();
    ForEachLive(&Component::AfterFrame);
    FlushStarts();
    EachSystem([](WorldSystem& system) { system.OnLate(); });

    if (drawHook)
        drawHook();

    RunTasks(true);
    FinishDestruction();
    RunSceneOperations();
    // The second call frees what the scene changes have just destroyed, so unloaded scenes are
    // gone within the same frame.
    FinishDestruction();
    EachSystem([](WorldSystem& system) { system.OnEndOfFrame(); });
    // The blanks left by Unlist are removed here, where no pass is using the lists. The stored
    // indices are then renumbered, as Unlist finds a component's entry through them.
    std::erase(_live, nullptr);
    for (std::size_t i = 0; i < _live.size(); ++i)
        _live[i]->_liveIndex = static_cast<int>(i);
    for (int step = 0; step < 3; ++step)
    {
        std::erase(_stepping[step], nullptr);
        for (std::size_t i = 0; i < _stepping[step].size(); ++i)
            _stepping[step][i]->_stepIndex[step] = static_cast<int>(i);
    }
}

// Passes a change of the paused state to live components and then to systems; repeating the
// current state does nothing.
void World::Pause(bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    // A copy, because a callback may enable components and reallocate the list. Those disabled by
    // an earlier callback are skipped by the _live test.
    auto live = _live;
    for (auto component : live)
        if (component && component->_live)
            Safely(*component, "OnPause", [&] { component->OnPause(paused); });
    EachSystem([&](WorldSystem& system) { system.OnPause(paused); });
}

// Keeps no state, so repeating the same value calls OnFocus again.
void World::Focus(bool focused)
{
    auto live = _live;
    for (auto component : live)
        if (component && component->_live)
            Safely(*component, "OnFocus", [&] { component->OnFocus(focused); });
}

// Shuts the game down in order, once: OnQuit for live components, OnDisable across all scenes,
// OnDestroy, and the systems last. Repeated calls return at once.
void World::Quit()
{
    if (_quit)
        return;
    _quit = true;
    try
    {
        OnAboutToQuit();
    }
    catch (const std::exception& error)
    {
        Log::Error("about to quit: {}", error.what());
    }
    auto live = _live;
    for (auto component : live)
        if (component && component->_live)
            Safely(*component, "OnQuit", [&] { component->OnQuit(); });
    // Everything is disabled before anything is destroyed, so OnDisable can still find objects in
    // other scenes.
    for (auto& scene : _scenes)
        for (auto& root : scene->_roots)
            Deactivate(*root);
    for (auto& scene : _scenes)
    {
        // The persistent scene is included here. Once unloaded and empty, the scenes are removed
        // by FinishDestruction.
        scene->_loaded = false;
        for (auto root : scene->RootObjects())
            DestroyObject(*root);
    }
    FinishDestruction();
    EachSystem([](WorldSystem& system) { system.OnQuit(); });
}

// ----- scenes -----

Scene& World::MakeScene(const std::string& name)
{
    // The scene starts as not loaded. It lives on the heap, so the returned reference holds while
    // the list grows. Names are not checked for duplicates.
    _scenes.push_back(std::make_unique<Scene>(name));
    return *_scenes.back();
}

// Finds the scene for objects kept across loads, or makes it on first use. It counts as loaded, so
// searches reach its objects.
Scene& World::PersistentScene()
{
    for (auto& scene : _scenes)
        if (scene->_name == "DontDestroyOnLoad")
            return *scene;
    auto& scene = MakeScene("DontDestroyOnLoad");
    scene._loaded = true;
    return scene;
}

void World::RunSceneOperations()
{
    auto frame = Time::FrameCount();
    // Due requests leave the queue before any of them runs, because builders and callbacks may
    // queue new ones. Those are due in the next frame at the earliest.
    std::vector<SceneRequest> due;
    std::erase_if(_sceneRequests, [&](SceneRequest& request) {
        if (request.dueFrame > frame)
            return false;
        due.push_back(std::move(request));
        return true;
    });
    for (auto& request : due)
    {
        if (!request.load)
        {
            for (auto& scene : _scenes)
                if (scene->_name == request.name && scene->_loaded)
                {
                    scene->_loaded = false;
                    for (auto root : scene->RootObjects())
                        DestroyObject(*root);
                    if (_activeScene == scene.get())
                        _activeScene = nullptr;
                    // One request unloads one scene, the first loaded one with that name.
                    break;
                }
            // If the active scene went, the earliest loaded scene takes over. The persistent scene
            // is never chosen, so new objects do not become permanent by accident.
            if (!_activeScene)
                for (auto& scene : _scenes)
                    if (scene->_loaded && scene->_name != "DontDestroyOnLoad")
                    {
                        _activeScene = scene.get();
                        break;
                    }
            request.operation->isDone = true;
            continue;
        }
        if (request.mode == LoadSceneMode::Single)
        {
            for (auto& scene : _scenes)
                if (scene->_loaded && scene->_name != "DontDestroyOnLoad")
                {
                    scene->_loaded = false;
                    for (auto root : scene->RootObjects())
                        DestroyObject(*root);
                }
            _activeScene = nullptr;
            // The old scenes finish their OnDestroy calls and are freed before the new builder
            // runs.
            FinishDestruction();
        }
        auto& scene = MakeScene(request.name);
        auto previousBuilding = _buildingScene;
        // New roots join this scene while the pointer is set. It also keeps the scene, still
        // unloaded and empty, from being removed by FinishDestruction.
        _buildingScene = &scene;
        ++_buildDepth;
        try
        {
            SceneManager::BuildRegistered(request.name);
        }
        catch (const std::exception& error)
        {
            // A failed build is logged and the load still completes, with whatever the builder had
            // made up to then.
            Log::Error("scene '{}' failed to build: {}", request.name, error.what());
        }
        --_buildDepth;
        _buildingScene = previousBuilding;
        scene._loaded = true;
        // An additive load leaves the active scene alone unless asked to change it or none is
        // active.
        if (request.setActive || request.mode == LoadSceneMode::Single || !_activeScene)
            _activeScene = &scene;
        auto built = std::move(_builtObjects);
        _builtObjects.clear();
        // The scene's roots are activated in order, then the built objects that this did not
        // reach, such as those placed in another scene.
        for (auto root : scene.RootObjects())
            Activate(*root);
        for (auto& object : built)
            if (object)
                Activate(*object);
        // By now OnCreate and OnEnable have run for the active objects, but OnStart follows at the
        // beginning of the next frame that is not held.
        request.operation->isDone = true;
    }
}
}
