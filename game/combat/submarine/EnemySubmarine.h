// An enemy submarine: it cruises its path under water, takes torpedo hits with a critical zone
// about its middle, and when its hull is gone it slows to a stop, plays its wreck (rolling over
// and sinking, with a burst of bubbles) and is hidden a few seconds later.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"

namespace Engine
{
class Animator;
class BoxCollider;
class PathFollower;
class Rigidbody;
}

namespace Korvane
{
class Torpedo;

class EnemySubmarine : public Component
{
public:
    // Set by the template.
    int _maxHealth = 1000;
    float _criticalHitMaxHealthRatio = 0.75f;
    float _criticalHitZoneLengthRatio = 0.3f;
    Ref<Engine::BoxCollider> _hitCollider;
    Ref<SceneObject> _wreckFx;
    float _velocity = 0.1f;

    // The middle of the hull on the water's plane.
    Vector3 CenterPosZeroY() const;
    int CriticalDamageCalculation(Vector3 hitPos, int damage) const;
    void TakeDamage(Torpedo& torpedo);
    float CriticalHitMaxDistance() const { return _criticalHitMaxDistance; }

    void OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event);
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    void Wreck();

    Ref<HealthComponent> _healthComp;
    Ref<Engine::PathFollower> _follower;
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<Engine::Animator> _animator;
    float _criticalHitMaxDistance = 0;
    bool _wrecked = false;
};
}
