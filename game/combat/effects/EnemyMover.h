// Sends a ship's navigation agent to a target: Move() heads it for the target's position as it is at
// that moment. Offered in the inspector as a button; nothing in the game calls it.
#pragma once

#include "engine/animation/NavMeshAgent.h"
#include "game/Prelude.h"

namespace Marrowkit
{
class TypeDescriptor;
}

namespace Korvane
{
class EnemyMover : public Component
{
public:
    // Set by the template.
    Ref<NavMeshAgent> _navMeshAgent;
    // The target's object: a handle, so a target that is gone is no target.
    Ref<SceneObject> _targetTf;

    // Without an agent or a target it does nothing.
    void Move();

    static const Marrowkit::TypeDescriptor& Type();
};
}
