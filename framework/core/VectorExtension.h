// Directions and turns of vectors on the x-y plane, in degrees unless the name says radians. A 3D
// vector is read on its x and y; its z stays as it is.
#pragma once

#include "engine/core/Space.h"

namespace Marrowkit::VectorExtension
{
// The direction from a to b, from +x towards +y.
float GetAngleInRadian(Engine::Vector2 a, Engine::Vector2 b);
float GetAngleInDegree(Engine::Vector2 a, Engine::Vector2 b);
float GetAngleInDegree(Engine::Vector2 a);
// Clockwise in an x-right, y-up plane: (1, 0) turned by 90 is (0, -1).
Engine::Vector2 Rotate(Engine::Vector2 v, float angle);
float GetAngleInRadian(Engine::Vector3 a, Engine::Vector3 b);
float GetAngleInDegree(Engine::Vector3 a, Engine::Vector3 b);
float GetAngleInDegree(Engine::Vector3 a);
Engine::Vector3 Rotate(Engine::Vector3 v, float angle);
}
