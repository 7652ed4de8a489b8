/*
 * Hands a target's current position to a navigation agent on request, and describes the component
 * to the type registry.
 */
#include "game/combat/effects/EnemyMover.h"

#include "framework/core/InspectorAttributes.h"
#include "framework/core/TypeDescriptor.h"

namespace Korvane
{
void EnemyMover::Move()
{
    // The position is read once, so a moving target needs another call.
    if (_navMeshAgent && _targetTf)
        _navMeshAgent->SetDestination(_targetTf->transform.Position());
}

const TypeDescriptor& EnemyMover::Type()
{
    // The static reference registers the type on the first call only; later calls return the same
    // descriptor.
    static const TypeDescriptor& type =
        TypeRegistry::Register<EnemyMover>("Korvane", "EnemyMover")
            .Base(TypeRegistry::EngineObject())
            .Field("_navMeshAgent", &EnemyMover::_navMeshAgent)
            .Field("_targetTf", &EnemyMover::_targetTf)
            .Method("Move",
                    {std::make_shared<ButtonMethodAttribute>(ButtonMethodAttribute::EDrawOrder::AfterInspector)})
            .Descriptor();
    return type;
}
}
