/*
 * Fixes timed waits to a deadline when the awaitable is constructed, and turns awaiting a routine
 * into a child task under the same host.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine
{
WaitSeconds::WaitSeconds(float seconds)
{
    wait.kind = RoutineWait::Kind::GameTime;
    wait.until = Time::TimeSinceStart() + seconds;
}

WaitRealtime::WaitRealtime(float seconds)
{
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = Time::RealtimeSinceStartup() + seconds;
}

bool Routine::await_suspend(Handle awaiting)
{
    auto& world = World::Current();
    auto parent = world._currentTask;
    if (!parent || !parent->host)
        throw std::logic_error("a routine can only be awaited inside a running routine");
    auto handle = world.Schedule(*parent->host, Release());
    auto child = world.FindTask(handle);
    // The child's first step runs now. If that already finishes it, returning false continues the
    // parent without suspending.
    world.Resume(*child);
    if (child->done)
        return false;
    // Reached with the child still unfinished, so the parent is left waiting on its handle.
    awaiting.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, {}, handle};
    return true;
}
}
