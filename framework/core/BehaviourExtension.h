// One-line delayed calls on a component: `InvokeDelay(*this, 0.5f, [this] { Sink(); })`. Each
// starts its waiting routine on the component at once and returns the routine's handle, which
// serves only to stop it. The call dies with its host: deactivated or destroyed before it is due,
// it never runs.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Marrowkit::BehaviourExtension
{
Engine::RoutineHandle InvokeDelay(Engine::Component& self, float delay, std::function<void()> action);
Engine::RoutineHandle InvokeDelayRealtime(Engine::Component& self, float delay, std::function<void()> action);
// With 0 frames the action has run when this returns.
Engine::RoutineHandle InvokeDelayFrame(Engine::Component& self, int frameCount, std::function<void()> action);
Engine::RoutineHandle InvokeDelayUntil(Engine::Component& self, std::function<bool()> predicate,
                                       std::function<void()> action);
}
