// A coin target of the bonus stage, beside its enemy controller, health and rigid body. One bullet
// takes it: the player earns one unit of the bonus currency, the coin vanishes in a sparkle and
// later bullets pass through where it was.
#pragma once

#include "game/Prelude.h"
#include "game/combat/enemies/HealthComponent.h"

namespace Engine
{
class Collider;
class Rigidbody;
}

namespace Korvane
{
class EnemyCoin : public Component
{
public:
    // Set by the template.
    int _maxHealth = 1;
    Ref<Engine::Collider> _hitCollider;
    Ref<SceneObject> _coinMesh;
    float _rotateRate = 0;
    float _rotateDelay = 0;
    Ref<SceneObject> _hitFx;

    bool CanRotate() const { return _canRotate; }
    bool Taken() const { return _taken; }

    void OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<HealthComponent> _healthComp;
    Ref<Engine::Rigidbody> _rigidbody;
    bool _canRotate = false;
    bool _taken = false;
};
}
