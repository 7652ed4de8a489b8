// Walks its object toward a destination at `speed` units a second and halts `stoppingDistance` short
// of it. It goes in a straight line over the water plane: the object keeps its height, only x and z
// change, and nothing in the way is avoided, since there is no navigation mesh and no pathfinding.
// The transform is written only while there is a destination not yet reached.
#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Engine
{
class NavMeshAgent : public Component
{
public:
    // Units a second.
    float speed = 3;
    float stoppingDistance = 0;

    // Heads for the point from the next frame on; a new point replaces the old one.
    void SetDestination(const glm::vec3& point);
    // Forgets the destination and stands still.
    void Stop();
    const std::optional<glm::vec3>& Destination() const { return _destination; }
    // Distance over the plane to the destination, 0 without one.
    float RemainingDistance() const;
    // Whether it is within the stopping distance of its destination.
    bool Arrived() const;

protected:
    void OnFrame() override;

private:
    std::optional<glm::vec3> _destination;
};
}
