// The colliders of one kind (3D, or the UI's 2D) in a run and their trigger contacts. Colliders
// join while they are enabled on an active object; after the components' physics step the world
// calls OnPhysicsStep here, which works out the step's contacts and tells both sides.
#pragma once

#include "engine/core/World.h"
#include "engine/physics/TriggerContacts.h"

#include <cstdint>
#include <vector>

namespace Engine
{
template <class C>
class TriggerSystem : public WorldSystem
{
public:
    ~TriggerSystem() override;

    void OnPhysicsStep() override;

    void Register(C& collider);
    void Unregister(C& collider);
    // In the order they joined.
    const std::vector<C*>& Colliders() const { return _colliders; }
    std::size_t ContactCount() const { return _contacts.Count(); }

private:
    struct Placed
    {
        Vector3 lastCenter{0};
        bool placed = false;
    };
    C* Find(std::uint64_t serial) const;
    void Tell(std::uint64_t selfSerial, std::uint64_t otherSerial, bool entered);

    std::vector<C*> _colliders;
    std::vector<Placed> _placed;
    TriggerContacts _contacts;
    std::vector<TriggerBody> _bodies;
    std::uint64_t _nextSerial = 1;
};
}
