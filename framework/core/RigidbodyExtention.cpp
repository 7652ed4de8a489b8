/*
 * Reads the whole position or rotation, replaces one component by index (0 is x, 1 is y, 2 is z)
 * and writes it back.
 */
#include "framework/core/RigidbodyExtention.h"

namespace Marrowkit::RigidbodyExtention
{
namespace
{
void SetPosition(Engine::Rigidbody& body, int axis, float value)
{
    auto position = body.Position();
    position[axis] = value;
    body.SetPosition(position);
}

void SetRotation(Engine::Rigidbody& body, int axis, float value)
{
    // One rotation can be written as more than one triple of angles, so the two kept angles are
    // those the conversion returns, not necessarily those set earlier.
    auto angles = Engine::Space::EulerAngles(body.Rotation());
    angles[axis] = value;
    body.SetRotation(Engine::Space::Euler(angles));
}
}

void SetPosX(Engine::Rigidbody& body, float value)
{
    SetPosition(body, 0, value);
}

void SetPosY(Engine::Rigidbody& body, float value)
{
    SetPosition(body, 1, value);
}

void SetPosZ(Engine::Rigidbody& body, float value)
{
    SetPosition(body, 2, value);
}

void SetRotationX(Engine::Rigidbody& body, float value)
{
    SetRotation(body, 0, value);
}

void SetRotationY(Engine::Rigidbody& body, float value)
{
    SetRotation(body, 1, value);
}

void SetRotationZ(Engine::Rigidbody& body, float value)
{
    SetRotation(body, 2, value);
}
}
