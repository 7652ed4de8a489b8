// One axis of a rigid body's position or rotation at a time, the other two kept. Rotations go
// through Euler angles in degrees. (The family's name is spelled so.)
#pragma once

#include "engine/physics/Rigidbody.h"

namespace Marrowkit::RigidbodyExtention
{
void SetPosX(Engine::Rigidbody& body, float value);
void SetPosY(Engine::Rigidbody& body, float value);
void SetPosZ(Engine::Rigidbody& body, float value);
void SetRotationX(Engine::Rigidbody& body, float value);
void SetRotationY(Engine::Rigidbody& body, float value);
void SetRotationZ(Engine::Rigidbody& body, float value);
}
