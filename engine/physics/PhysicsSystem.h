// The 3D colliders of a run and their trigger contacts.
#pragma once

#include "engine/physics/TriggerSystem.h"

namespace Engine
{
class Collider;

class PhysicsSystem : public TriggerSystem<Collider>
{
public:
    static PhysicsSystem& Current() { return World::Current().System<PhysicsSystem>(); }
};
}
