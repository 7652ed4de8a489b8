// Angles and distances as the framework's tools measure them, in degrees and single precision:
// remapping, angle limits with one wrap, clockwise angles between 2D vectors, headings, the nearest
// point of a segment, and rounding to a number of decimals with ties to even.
#pragma once

#include "engine/core/Space.h"

namespace Marrowkit::MathUtils
{
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.017453292f;

// x's place between A and B, carried to the same place between C and D; not clamped.
float Remap(float x, float A, float B, float C, float D);
// One wrap into -360..360 at most, then clamped to the limits.
float ClampAngle(float angle, float minimumAngle, float maximumAngle);
// The clockwise angle from a to b in a y-up plane, 0 to 360; 0 when either is zero.
float AngleBetween2D(Engine::Vector2 vectorA, Engine::Vector2 vectorB);
// 0 along +z, 90 along +x.
Engine::Vector3 DirectionFromAngle(float angle);
// 0 along +x, 90 along +y.
Engine::Vector3 DirectionFromAngle2D(float angle);
// The point of the segment nearest to `point`; a segment of no length is its start.
Engine::Vector3 ProjectPointOnLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd);
float DistanceBetweenPointAndLine(Engine::Vector3 point, Engine::Vector3 lineStart, Engine::Vector3 lineEnd);
// Rounds to `fractNum` decimals, a tie going to the even neighbour: (0.125, 2) is 0.12. A value too
// large to round that way comes back unchanged.
float NormalizeFloat(float value, int fractNum);
// The heading of the vector from `end` to `start` on the ground, from +x towards +z, -180 to 180.
float GetAngle(Engine::Vector3 start, Engine::Vector3 end);
float GetAngle(Engine::Vector2 start, Engine::Vector2 end);
}
