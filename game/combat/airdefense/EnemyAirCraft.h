// An enemy aircraft on its flight path: it trails smoke once its hull is down to a share of its
// points, and when shot down it hides its airframe, bursts into an explosion and stops flying.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"

namespace Engine
{
class Animator;
class MeshRenderer;
class PathFollower;
}

namespace Korvane
{
class EnemyAirCraft : public Component
{
public:
    // Set by the template.
    int _maxHealth = 1000;
    float _smokeActiveHealthRatio = 0.5f;
    Ref<SceneObject> _damageSmokeFx;
    Ref<SceneObject> _explosionFx;
    // The airframe: every renderer under this object is hidden when it goes down.
    Ref<SceneObject> _aircraftMesh;
    float _velocity = 0.1f;

    void OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event);

protected:
    void OnCreate() override;

private:
    Ref<HealthComponent> _healthComp;
    Ref<Engine::PathFollower> _follower;
    Ref<Engine::Animator> _animator;
    float _criticalHitMaxDistance = 0;
};
}
