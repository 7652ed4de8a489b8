// Vector tools: rounding, random vectors and directions, turns about a pivot, a tolerance test and
// whether two 2D segments meet. Random values come from the engine's gameplay generator.
#pragma once

#include "engine/core/Space.h"

#include <utility>

namespace Marrowkit::VectorHelper
{
// Each component to a whole number, a tie going to the even neighbour.
Engine::Vector2 RoundVector(Engine::Vector2 vector);
Engine::Vector3 RoundVector(Engine::Vector3 vector);
// Each component between the bounds, drawn x, y, z; the 2D form draws a z as well and drops it.
Engine::Vector2 RandomVector(Engine::Vector2 minimum, Engine::Vector2 maximum);
Engine::Vector3 RandomVector(Engine::Vector3 minimum, Engine::Vector3 maximum);
// A random direction whose components are all zero or positive; zero when the draw was.
Engine::Vector2 GetRandomDirVector2();
Engine::Vector3 GetRandomDirVector3();
// Turned counter-clockwise by `angle` degrees about the pivot on the x-y plane; z is always 0.
Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, float angle);
// Turned by Euler angles in degrees, or by a rotation.
Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Vector3 angle);
Engine::Vector3 RotatePointAroundPivot(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Quaternion quaternion);
// Counter-clockwise by `angle` degrees; an angle of exactly 0 returns the vector untouched.
Engine::Vector2 RotateVector2(Engine::Vector2 vector, float angle);
bool Approximately(float a, float b, float tolerance);
float CrossProduct2D(Engine::Vector2 a, Engine::Vector2 b);
// Whether two segments meet, and where: the crossing point, or the middle of the part that two
// segments on one line share. A segment of no length is a point, which meets the other segment
// only by lying on it. False leaves `intersection` at (0, 0).
bool IntersectLineSegments2D(Engine::Vector2 p1start, Engine::Vector2 p1end, Engine::Vector2 p2start,
                             Engine::Vector2 p2end, Engine::Vector2& intersection);

template <class T>
void Swap(T& a, T& b)
{
    std::swap(a, b);
}
}
