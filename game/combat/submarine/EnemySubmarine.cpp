/*
 * Joins a hull's health, path and animation. Torpedo hits are judged either in TakeDamage, reached
 * by the trigger, or through the callbacks given to EnemyController; both use the zone radius
 * worked out in OnCreate. The health component reports damage to OnHealthCompTakeDamage, which
 * starts the stop, the wreck and the hiding as a chain of delayed calls.
 */
#include "game/combat/submarine/EnemySubmarine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BehaviourExtension.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void EnemySubmarine::OnCreate()
{
    _healthComp = GetComponent<HealthComponent>();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _animator = GetComponentInChildren<Engine::Animator>(true);
    _follower = GetComponent<Engine::PathFollower>();
    if (_hitCollider)
    {
        // The ratio is a share of the longer horizontal side, halved to a radius: a side of 100
        // with 0.3 gives 15. Without a collider the radius stays 0 and no hit is critical.
        auto size = _hitCollider->bounds().size();
        _criticalHitMaxDistance = _criticalHitZoneLengthRatio * std::max(size.x, size.z) * 0.5f;
    }
    if (_healthComp)
    {
        _healthComp->maxHealth = _maxHealth;
        _healthComp->currentHealth = _maxHealth;
        _healthComp->OnTakeDamage.Subscribe(this,
                                            [this](HealthComponent::DamageEvent e) { OnHealthCompTakeDamage(e); });
    }
    if (_follower)
        _follower->speed = _velocity;
    if (auto enemy = GetComponent<EnemyController>())
    {
        enemy->RegisterGetCenterPositionCallback([this] { return CenterPosZeroY(); });
        enemy->RegisterCriticalDamageCalculationCallback(
            [this](Vector3 hit, int damage) { return CriticalDamageCalculation(hit, damage); });
    }
}

Vector3 EnemySubmarine::CenterPosZeroY() const
{
    auto centre = _hitCollider ? _hitCollider->bounds().center : Transform().Position();
    return {centre.x, 0, centre.z};
}

// A hit inside the zone costs a share of full health, not of what is left: 0.75 of 1000 is 750,
// whatever damage was passed in. Height is ignored.
int EnemySubmarine::CriticalDamageCalculation(Vector3 hitPos, int damage) const
{
    auto centre = CenterPosZeroY();
    float distance = glm::distance(Vector2(centre.x, centre.z), Vector2(hitPos.x, hitPos.z));
    if (distance < _criticalHitMaxDistance)
        return static_cast<int>(_criticalHitMaxHealthRatio * static_cast<float>(_maxHealth));
    return damage;
}

void EnemySubmarine::OnTriggerEnter(Engine::Collider& other)
{
    auto torpedo = other.GetComponent<Torpedo>();
    if (!torpedo)
        return;
    torpedo->Explode();
    TakeDamage(*torpedo);
}

void EnemySubmarine::TakeDamage(Torpedo& torpedo)
{
    if (!_healthComp || _healthComp->IsDead())
        return;
    float distance = glm::distance(CenterPosZeroY(), torpedo.PosZeroY());
    bool inZone = distance < _criticalHitMaxDistance;
    int damage =
        inZone ? static_cast<int>(_criticalHitMaxHealthRatio * static_cast<float>(_maxHealth)) : torpedo.Damage();
    int level = UserData::I() ? UserData::I()->LevelIndex() : 0;
    // The share of full health counts only at level indices 1 to 10. Elsewhere the torpedo's own
    // damage is used, but inZone still marks the hit as critical.
    if (level > 10 || level == 0)
        damage = torpedo.Damage();
    _healthComp->TakeDamage(damage, inZone);
}

void EnemySubmarine::OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event)
{
    // Only the first event that reports zero health passes, so the wreck cannot be started twice.
    if (event.currentHealth != 0 || _wrecked)
        return;
    _wrecked = true;
    if (_follower)
    {
        // The tween's callbacks hold their own Ref and test it at each step, as the follower may
        // be gone before the second is over.
        Ref<Engine::PathFollower> follower = _follower;
        follower->speed = _velocity;
        Tweens::To<float>(
            *this, [follower] { return follower ? follower->speed : 0.0f; },
            [follower](float value) {
                if (follower)
                    follower->speed = value;
            },
            0.0f, 1)
            .OnComplete([this] { Wreck(); });
    }
    else
        BehaviourExtension::InvokeDelay(*this, 1, [this] { Wreck(); });
}

// Runs one second after the fatal hit, with or without a follower. The object is hidden 3 seconds
// later, not destroyed.
void EnemySubmarine::Wreck()
{
    if (_animator)
        _animator->Play("Sub_Wreck");
    if (_wreckFx && !_wreckFx->ActiveSelf())
        _wreckFx->SetActive(true);
    BehaviourExtension::InvokeDelay(*this, 3, [this] { Owner().SetActive(false); });
}
}
