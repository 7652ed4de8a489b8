// An enemy surface ship: it takes its hull points, speed and return fire from the level's balance
// row, sails its path, takes torpedo hits with a critical zone amidships, fires back once hit, and
// plays one of its two wrecks when sunk.
#pragma once

#include "game/Prelude.h"

#include <vector>

class HealthComponent;

namespace Engine
{
class Animator;
class BoxCollider;
class PathFollower;
}

namespace Korvane
{
class Torpedo;

class EnemyShip : public Component
{
public:
    // Set by the template.
    int _ID = 0;
    Ref<SceneObject> _light;
    std::vector<Ref<SceneObject>> _gun;
    float _criticalHitMaxHealthRatio = 0.75f;
    float _criticalHitZoneLengthRatio = 0.45f;
    Ref<Engine::BoxCollider> _hitCollider;
    float _smokeActiveHealthRatio = 0.5f;
    Ref<SceneObject> _damageSmokeFx;
    Ref<SceneObject> _engineSmokeFx;

    bool CanAttack() const { return _canAttack; }
    int MaxHealth() const { return _maxHealth; }
    float Velocity() const { return _velocity; }
    float CriticalHitMaxDistance() const { return _criticalHitMaxDistance; }
    Vector3 CenterPosZeroY() const;
    int CriticalDamageCalculation(Vector3 hitPoint, int damage) const;
    void TakeDamage(Torpedo& torpedo);

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    void OnDamaged(int currentHealth, int maxHealth);
    void Sink();
    void Wreck();

    bool _canAttack = false;
    int _maxHealth = 1000;
    float _velocity = 0.1f;
    float _criticalHitMaxDistance = 0;
    bool _sinking = false;
    Ref<HealthComponent> _healthComp;
    Ref<Engine::PathFollower> _follower;
    Ref<Engine::Animator> _animator;
};
}
