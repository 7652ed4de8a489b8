/*
 * Suspends each routine on an engine wait, then calls the action, tested first because calling an
 * empty std::function throws.
 */
#include "framework/core/CoroutineHelper.h"

namespace Marrowkit::CoroutineHelper
{
// The action is taken by value so that the routine's frame owns it across the wait.
Engine::Routine CRDelayAction(float delay, std::function<void()> action)
{
    co_await Engine::WaitSeconds(delay);
    if (action)
        action();
}

Engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action)
{
    co_await Engine::WaitRealtime(delay);
    if (action)
        action();
}

Engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action)
{
    // A frameCount of 3 suspends three times before the action runs.
    for (int counter = 0; counter < frameCount; ++counter)
        co_await Engine::NextFrame();
    if (action)
        action();
}

Engine::Routine CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action)
{
    // Named before the co_await: the compiler we build with frees a temporary there twice.
    Engine::WaitUntil holds(std::move(predicate));
    co_await holds;
    if (action)
        action();
}
}
