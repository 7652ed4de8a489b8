/*
 * Holds the clock that game code reads, in one state shared by the whole process. World resets it
 * when a run begins, advances it once per frame through Control::BeginFrame and flags the physics
 * steps, during which the delta readers switch from the frame's values to the fixed step.
 */
#include "engine/core/Time.h"

namespace Engine::Time
{
namespace
{
struct State
{
    float delta = 0;
    float unscaledDelta = 0;
    float time = 0;
    float unscaledTime = 0;
    double realtime = 0;
    int frame = 0;
    float scale = 1;
    int targetFps = 60;
    bool inPhysics = false;
};
State state;
constexpr float PhysicsStep = 0.02f;
}

float DeltaTime()
{
    return state.inPhysics ? PhysicsStep * state.scale : state.delta;
}
float UnscaledDeltaTime()
{
    return state.inPhysics ? PhysicsStep : state.unscaledDelta;
}
float FixedDeltaTime()
{
    return PhysicsStep;
}
float TimeSinceStart()
{
    return state.time;
}
float UnscaledTime()
{
    return state.unscaledTime;
}
double RealtimeSinceStartup()
{
    return state.realtime;
}
int FrameCount()
{
    return state.frame;
}
float TimeScale()
{
    return state.scale;
}
void SetTimeScale(float scale)
{
    // A negative scale becomes 0. The frame's stored delta was worked out in BeginFrame, so it
    // follows the new scale from the next frame.
    state.scale = scale < 0 ? 0 : scale;
}
int TargetFrameRate()
{
    return state.targetFps;
}
void SetTargetFrameRate(int fps)
{
    state.targetFps = fps;
}
bool InPhysicsStep()
{
    return state.inPhysics;
}

namespace Control
{
void Reset()
{
    // Also returns the time scale to 1 and the target rate to 60, so settings do not carry over
    // into the next run.
    state = State{};
}
void BeginFrame(float unscaledStep, double realtime)
{
    state.unscaledDelta = unscaledStep;
    // A step of 0.1 at scale 0.5 adds 0.05 to the game time and 0.1 to the unscaled time.
    state.delta = unscaledStep * state.scale;
    state.time += state.delta;
    state.unscaledTime += unscaledStep;
    state.realtime = realtime;
    ++state.frame;
}
void EnterPhysicsStep(bool inside)
{
    state.inPhysics = inside;
}
}
}
