/*
 * Forwards the delayed calls to BehaviourExtension with the shared singleton as host, which I()
 * makes if none is alive yet.
 */
#include "framework/core/Invoker.h"

#include "framework/core/BehaviourExtension.h"

namespace Marrowkit
{
Engine::RoutineHandle Invoker::InvokeDelay(float delay, std::function<void()> action)
{
    return BehaviourExtension::InvokeDelay(*I(), delay, std::move(action));
}

Engine::RoutineHandle Invoker::InvokeDelayRealtime(float delay, std::function<void()> action)
{
    return BehaviourExtension::InvokeDelayRealtime(*I(), delay, std::move(action));
}

Engine::RoutineHandle Invoker::InvokeDelayFrame(int frameCount, std::function<void()> action)
{
    return BehaviourExtension::InvokeDelayFrame(*I(), frameCount, std::move(action));
}

void Invoker::StopInvoke(Engine::RoutineHandle routine)
{
    if (IsSingletonAlive())
        I()->StopRoutine(routine);
}

// Ends every routine on the shared host, including those that unrelated callers started.
void Invoker::StopAllInvoke()
{
    if (IsSingletonAlive())
        I()->StopAllRoutines();
}
}
