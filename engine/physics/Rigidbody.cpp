/*
 * Reads and sets a plane body's turn in degrees; setting it replaces the object's whole world
 * rotation.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Engine
{
float Rigidbody2D::Rotation() const
{
    Vector3 right = Transform().Rotation() * Space::Right;
    return glm::degrees(std::atan2(right.y, right.x));
}

void Rigidbody2D::SetRotation(float degrees)
{
    Transform().SetRotation(Space::AngleAxis(degrees, Space::Forward));
}
}
