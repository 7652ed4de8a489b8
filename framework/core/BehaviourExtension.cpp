/*
 * Wraps each kind of wait in a CoroutineHelper routine and starts it on the given component, so
 * the four functions differ only in what they wait for.
 */
#include "framework/core/BehaviourExtension.h"

#include "framework/core/CoroutineHelper.h"

namespace Marrowkit::BehaviourExtension
{
Engine::RoutineHandle InvokeDelay(Engine::Component& self, float delay, std::function<void()> action)
{
    // The action runs after this call has returned, so it must not capture the caller's locals by
    // reference.
    return self.StartRoutine(CoroutineHelper::CRDelayAction(delay, std::move(action)));
}

Engine::RoutineHandle InvokeDelayRealtime(Engine::Component& self, float delay, std::function<void()> action)
{
    return self.StartRoutine(CoroutineHelper::CRDelayRealtimeAction(delay, std::move(action)));
}

Engine::RoutineHandle InvokeDelayFrame(Engine::Component& self, int frameCount, std::function<void()> action)
{
    return self.StartRoutine(CoroutineHelper::CRDelayFrameAction(frameCount, std::move(action)));
}

Engine::RoutineHandle InvokeDelayUntil(Engine::Component& self, std::function<bool()> predicate,
                                       std::function<void()> action)
{
    // The same holds for the predicate, which is asked during the wait.
    return self.StartRoutine(CoroutineHelper::CRDelayUntilAction(std::move(predicate), std::move(action)));
}
}
