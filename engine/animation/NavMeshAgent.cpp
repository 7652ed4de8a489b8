/*
 * Moves the object straight toward its destination each frame, measuring over x and z only.
 * Arriving does not clear the destination, so an object pushed away sets off again.
 */
#include "engine/animation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine
{
namespace
{
glm::vec3 Flat(glm::vec3 v)
{
    v.y = 0;
    return v;
}
}

void NavMeshAgent::SetDestination(const glm::vec3& point)
{
    _destination = point;
}

void NavMeshAgent::Stop()
{
    _destination.reset();
}

float NavMeshAgent::RemainingDistance() const
{
    if (!_destination)
        return 0;
    return glm::length(Flat(*_destination - Transform().Position()));
}

bool NavMeshAgent::Arrived() const
{
    return _destination && RemainingDistance() <= stoppingDistance;
}

void NavMeshAgent::OnFrame()
{
    if (!_destination)
        return;
    glm::vec3 position = Transform().Position();
    glm::vec3 offset = Flat(*_destination - position);
    float distance = glm::length(offset);
    float left = distance - std::max(stoppingDistance, 0.0f);
    if (left <= 0)
        return;
    // The cap prevents overshooting: 10 units away with a stopping distance of 2, at most 8 are
    // walked. As `left` is above 0, so is the `distance` divided by below.
    float step = std::min(std::max(speed, 0.0f) * Time::DeltaTime(), left);
    if (step <= 0)
        return;
    Transform().SetPosition(position + offset / distance * step);
}
}
