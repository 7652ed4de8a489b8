// Frame, physics-step and real time as the game reads them. The world advances these; nothing
// else writes them but the time scale.
#pragma once

namespace Engine::Time
{
// Seconds of the current frame after the time scale; 0 while the time scale is 0.
float DeltaTime();
float UnscaledDeltaTime();
// Seconds of one physics step (0.02); inside the physics step DeltaTime() reads this scaled.
float FixedDeltaTime();
// Game time since the run began (scaled) and unscaled time.
float TimeSinceStart();
float UnscaledTime();
// Wall time since the run began, independent of the time scale and of pauses of the frame.
double RealtimeSinceStartup();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Frames per second that the host's loop aims at (60 on phones).
int TargetFrameRate();
void SetTargetFrameRate(int fps);

// True while the physics steps of a frame run.
bool InPhysicsStep();

namespace Control
{
// Used by the world only.
void Reset();
void BeginFrame(float unscaledStep, double realtime);
void EnterPhysicsStep(bool inside);
}
}
