// The host of delayed calls that belong to no component. Its scene object, "[Invoker]", is made
// on first use and kept across scene loads, so these calls survive a change of scene. Stopping
// never makes the host: with none alive there is nothing to stop.
#pragma once

#include "framework/core/LazyPersistentSingletonMono.h"

#include <functional>

namespace Marrowkit
{
class Invoker : public LazyPersistentSingletonMono<Invoker>
{
public:
    static Engine::RoutineHandle InvokeDelay(float delay, std::function<void()> action);
    static Engine::RoutineHandle InvokeDelayRealtime(float delay, std::function<void()> action);
    static Engine::RoutineHandle InvokeDelayFrame(int frameCount, std::function<void()> action);
    static void StopInvoke(Engine::RoutineHandle routine);
    static void StopAllInvoke();
};
}
