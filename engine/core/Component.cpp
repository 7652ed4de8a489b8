/*
 * Connects a component to the world's bookkeeping for enabling, hosted tasks and destruction.
 * Routines and delayed calls share the world's task list: a task with a routine handle is a
 * routine, one without is a delayed call. The stop, cancel and query methods rely on that split
 * and on the host pointer to find their own tasks.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine
{
Component::~Component()
{
    if (!World::Exists())
        return;
    auto& world = World::Current();
    if (_live)
        world.Unlist(*this);
    // The slot is nulled instead of erased, so the other pending entries keep their positions.
    if (_startPending)
        std::replace(world._pendingStarts.begin(), world._pendingStarts.end(), this, static_cast<Component*>(nullptr));
    std::erase(world._destroyedComponents, this);
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!World::Exists())
        return;
    auto& world = World::Current();
    if (enabled)
    {
        // The flag is already stored. If the object is inactive, the component is not yet created
        // or is being destroyed, or a build is in progress, nothing more happens here.
        if (_created && !_destroyRequested && _owner->ActiveInHierarchy() && world._buildDepth == 0)
            world.Enable(*this);
    }
    else
        world.Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!routine)
        return 0;
    if (!_owner->ActiveInHierarchy() || _destroyRequested)
    {
        Log::Error("a routine could not start because '{}' is inactive", Name());
        return 0;
    }
    auto& world = World::Current();
    // Release hands the coroutine frame to the task. On the early returns above, the parameter
    // still owns the frame and destroys it.
    auto handle = world.Schedule(*this, routine.Release());
    if (auto task = world.FindTask(handle))
        world.Resume(*task);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (handle && World::Exists())
        World::Current().StopTask(handle);
}

void Component::StopAllRoutines()
{
    if (!World::Exists())
        return;
    auto& world = World::Current();
    for (auto& task : world._tasks)
        if (!task->done && task->hostRaw == this && task->routine)
            world.StopTask(task->id);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> action)
{
    // A rate of 0 leaves the task non-repeating, so the action is scheduled once.
    InvokeRepeating(name, delay, 0, std::move(action));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> action)
{
    if (!_owner->ActiveInHierarchy() || _destroyRequested)
        return;
    auto& world = World::Current();
    // The empty handle marks the task as a delayed call. Names are not checked for duplicates: two
    // calls under one name make two tasks, and CancelInvoke(name) stops both.
    auto handle = world.Schedule(*this, {});
    auto task = world.FindTask(handle);
    task->name = name;
    task->action = std::move(action);
    // A negative delay counts as 0, so -2 is due at the current game time.
    task->due = Time::TimeSinceStart() + std::max(delay, 0.0f);
    task->rate = rate;
    task->repeating = rate > 0;
}

void Component::CancelInvoke(const std::string& name)
{
    if (!World::Exists())
        return;
    auto& world = World::Current();
    for (auto& task : world._tasks)
        if (!task->done && task->hostRaw == this && !task->routine && task->name == name)
            world.StopTask(task->id);
}

void Component::CancelInvoke()
{
    if (!World::Exists())
        return;
    auto& world = World::Current();
    for (auto& task : world._tasks)
        if (!task->done && task->hostRaw == this && !task->routine)
            world.StopTask(task->id);
}

bool Component::IsInvoking(const std::string& name) const
{
    if (!World::Exists())
        return false;
    for (auto& task : World::Current()._tasks)
        if (!task->done && task->hostRaw == this && !task->routine && task->name == name)
            return true;
    return false;
}

void Destroy(SceneObject& object)
{
    if (World::Exists())
        World::Current().DestroyObject(object);
}

void Destroy(Component& component)
{
    if (World::Exists())
        World::Current().DestroyComponent(component);
}

namespace
{
// Hosts the delayed destruction of objects; lives on no object, so it uses the first component
// of the target.
Routine DestroyLater(Ref<SceneObject> object, float delay)
{
    // The handle is tested after the wait because the object may have been freed in the meantime.
    co_await WaitSeconds(delay);
    if (object)
        Destroy(*object);
}
}

void Destroy(SceneObject& object, float delay)
{
    if (delay <= 0 || object.Components().empty())
    {
        Destroy(object);
        return;
    }
    // StartRoutine runs the routine up to its wait at once, so the delay counts from this call.
    object.Components().front()->StartRoutine(DestroyLater(Ref<SceneObject>(&object), delay));
}
}
