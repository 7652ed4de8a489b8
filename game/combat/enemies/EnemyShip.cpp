/*
 * Runs an enemy ship from its balance row to its wreck. OnCreate fills in health and speed and
 * hooks the ship up to its HealthComponent and EnemyController. A torpedo entering the trigger
 * goes through TakeDamage to the HealthComponent, whose event comes back to OnDamaged, and at zero
 * health Sink slows the ship before Wreck shuts everything down. The hit that leaves the ship
 * alive may also start its return fire.
 */
#include "game/combat/enemies/EnemyShip.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BehaviourExtension.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/torpedo/Torpedo.h"
#include "game/profile/AudioController.h"
#include "game/profile/GameDataController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void EnemyShip::OnCreate()
{
    if (auto data = GameDataController::I())
    {
        auto& levels = data->GetData().Level;
        // Both indices are checked, so a level or ship without a row keeps the defaults: 1000
        // health, speed 0.1 and no return fire.
        if (UserData::RealIndex >= 0 && UserData::RealIndex < static_cast<int>(levels.size()))
        {
            auto& enemies = levels[UserData::RealIndex].Enemies;
            if (_ID >= 0 && _ID < static_cast<int>(enemies.size()))
            {
                _maxHealth = enemies[_ID].HP;
                _velocity = enemies[_ID].Speed;
                _canAttack = enemies[_ID].CanAttack;
            }
        }
    }
    // A negative speed runs the path backwards, so the model is mirrored along z to face the way
    // it moves.
    if (_velocity < 0)
    {
        auto scale = Transform().LocalScale();
        Transform().SetLocalScale({scale.x, scale.y, -scale.z});
    }
    _healthComp = GetComponent<HealthComponent>();
    _animator = GetComponentInChildren<Engine::Animator>(true);
    _follower = GetComponent<Engine::PathFollower>();
    if (_hitCollider)
    {
        auto size = _hitCollider->size;
        // Half the longer side of the box times the ratio: a box 20 by 100 with ratio 0.45 gives a
        // radius of 22.5.
        _criticalHitMaxDistance = _criticalHitZoneLengthRatio * std::max(size.x, size.z) * 0.5f;
    }
    if (_healthComp)
    {
        // Both values are set here, so health is right before HealthComponent's OnStart copies the
        // maximum over again.
        _healthComp->maxHealth = _maxHealth;
        _healthComp->currentHealth = _maxHealth;
        _healthComp->OnTakeDamage.Subscribe(
            this, [this](HealthComponent::DamageEvent event) { OnDamaged(event.currentHealth, event.maxHealth); });
    }
    if (_follower)
        _follower->SetSpeedFactor(_velocity);
    if (auto controller = GetComponent<EnemyController>())
    {
        controller->RegisterGetCenterPositionCallback([this] { return CenterPosZeroY(); });
        controller->RegisterCriticalDamageCalculationCallback(
            [this](Vector3 hit, int damage) { return CriticalDamageCalculation(hit, damage); });
    }
}

Vector3 EnemyShip::CenterPosZeroY() const
{
    // The collider's centre is in its own space and has to be transformed; without a collider the
    // ship's position stands in. Height is dropped so that distances are measured flat on the
    // water.
    auto centre =
        _hitCollider ? _hitCollider->Transform().TransformPoint(_hitCollider->center) : Transform().Position();
    return {centre.x, 0, centre.z};
}

// Used through EnemyController::CalculateDamage; the torpedo path in TakeDamage has its own
// critical rule. A hit inside the radius costs a share of full health, 750 of 1000 at ratio 0.75,
// whatever damage was passed in.
int EnemyShip::CriticalDamageCalculation(Vector3 hitPoint, int damage) const
{
    auto centre = CenterPosZeroY();
    float distance = glm::distance(Vector2(centre.x, centre.z), Vector2(hitPoint.x, hitPoint.z));
    if (distance < _criticalHitMaxDistance)
        return static_cast<int>(_criticalHitMaxHealthRatio * static_cast<float>(_maxHealth));
    return damage;
}

void EnemyShip::OnTriggerEnter(Engine::Collider& other)
{
    auto torpedo = other.GetComponent<Torpedo>();
    if (!torpedo)
        return;
    torpedo->Explode();
    // TakeDamage still reads the torpedo's type and position after Explode, so Explode must leave
    // both readable.
    TakeDamage(*torpedo);
    bool hasGun = !_gun.empty() && _gun.front();
    // The first gun stands for them all: once it is active the ship is already firing back, and
    // the repeating calls must not be started twice. Health is tested after the damage, so the
    // killing hit starts nothing.
    if (_canAttack && hasGun && !_gun.front()->ActiveSelf() && _healthComp && _healthComp->currentHealth > 0)
    {
        for (auto& gun : _gun)
            if (gun)
                gun->SetActive(true);
        // The first loss comes three seconds after the hit, then one every three seconds until
        // Wreck cancels the call by this name.
        InvokeRepeating("ReduceHP", 3, 3, [] { UserData::OnReduceHP(); });
        if (_light)
            _light->SetActive(true);
        InvokeRepeating("ShowLight", 5, 5, [this] {
            if (_light)
                _light->SetActive(!_light->ActiveSelf());
        });
    }
}

void EnemyShip::TakeDamage(Torpedo& torpedo)
{
    if (auto audio = AudioController::Instance())
        audio->PlaySEExplo();
    // The explosion is heard even on a ship that is already dead, but the hit then counts for
    // nothing.
    if (!_healthComp || _healthComp->IsDead())
        return;
    auto centre = CenterPosZeroY();
    auto at = torpedo.PosZeroY();
    // A homing torpedo is critical wherever it strikes; the others must land within the radius.
    bool critical = glm::distance(centre, at) < _criticalHitMaxDistance || torpedo.TorpedoType == Torpedo::Type::Homing;
    if (critical)
        ++UserData::CritCount;
    auto& master = GameDataController::I()->GetData();
    int damage = master.BaseDamage;
    // Each type adds its own upgrade track to the base damage, while Scatter stays at the base.
    // With base 100, 20 per level and level 3 the sum is 160, and a critical hit doubles it to
    // 320.
    switch (torpedo.TorpedoType)
    {
    case Torpedo::Type::Normal:
        damage += master.DamagePerLevel * UserData::GetUpgradeLevel(0);
        break;
    case Torpedo::Type::Triple:
        damage += master.DamagePerLevel * UserData::GetUpgradeLevel(1);
        break;
    case Torpedo::Type::Homing:
        damage += master.DamagePerLevel * UserData::GetUpgradeLevel(2);
        break;
    case Torpedo::Type::Guide:
        damage += master.DamagePerLevel * UserData::GetUpgradeLevel(3);
        break;
    case Torpedo::Type::Scatter:
        break;
    }
    if (critical)
        damage *= 2;
    // This call reaches OnDamaged through the event before it returns, so the ship may already be
    // sinking on the next line.
    _healthComp->TakeDamage(damage, critical);
    MissionCounters::Bump(MissionCounters::DamageDealt, damage);
}

void EnemyShip::OnDamaged(int currentHealth, int maxHealth)
{
    // At ratio 0.5 and 1000 health the smoke starts at 500 or less; once on, it is not switched
    // again here.
    if (_damageSmokeFx && !_damageSmokeFx->ActiveSelf() &&
        _smokeActiveHealthRatio * static_cast<float>(maxHealth) >= static_cast<float>(currentHealth))
        _damageSmokeFx->SetActive(true);
    if (currentHealth == 0)
        Sink();
}

void EnemyShip::Sink()
{
    // Keeps the slowdown and the wreck from being started twice.
    if (_sinking)
        return;
    _sinking = true;
    if (_follower)
    {
        Ref<Engine::PathFollower> follower = _follower;
        _follower->SetSpeedFactor(_velocity);
        // The speed eases from full to zero within a second, and then the wreck begins. A ship
        // without a follower waits the same second.
        Tweens::To<float>(
            *this, [follower] { return follower ? follower->SpeedFactor() : 0.0f; },
            [follower](float value) {
                if (follower)
                    follower->SetSpeedFactor(value);
            },
            0.0f, 1)
            .OnComplete([this] { Wreck(); });
    }
    else
        BehaviourExtension::InvokeDelay(*this, 1, [this] { Wreck(); });
}

void EnemyShip::Wreck()
{
    if (_light)
        _light->SetActive(false);
    // Without these the dead ship would go on costing the player health and blinking its light.
    CancelInvoke("ReduceHP");
    CancelInvoke("ShowLight");
    for (auto& gun : _gun)
        if (gun)
            gun->SetActive(false);
    if (_engineSmokeFx)
        _engineSmokeFx->SetActive(false);
    // Only emission stops, so smoke already in the air can thin out before the whole ship is
    // switched off at six seconds.
    BehaviourExtension::InvokeDelay(*this, 3, [this] {
        if (!_damageSmokeFx)
            return;
        for (auto& particles : _damageSmokeFx->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->emissionEnabled = false;
    });
    if (_animator)
        _animator->Play(fmt::format("Wreck_{}", Engine::Rng().Range(1, 3)));
    BehaviourExtension::InvokeDelay(*this, 6, [this] { Owner().SetActive(false); });
    MissionCounters::Bump(MissionCounters::ShipSunk);
}
}
