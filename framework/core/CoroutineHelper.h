// The waiting routines behind the delayed calls: each waits (game seconds, real seconds, frames,
// or until a condition holds), then runs its action once if there is one. They are hosted by a
// component like any routine, so a wait whose host is deactivated or destroyed never acts.
#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace Marrowkit::CoroutineHelper
{
// Seconds of scaled game time: a time scale of 0 holds the call back.
Engine::Routine CRDelayAction(float delay, std::function<void()> action);
// Seconds of real time, which neither the time scale nor pauses of the game hold back.
Engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action);
// With 0 frames or fewer the action runs inside the call that starts the routine.
Engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action);
// Tested once a frame.
Engine::Routine CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action);
}
