/*
 * Gives other code one way to ask an enemy about its health, centre and critical damage. The
 * concrete enemy registers callbacks for the last two, and damage reported by the HealthComponent
 * is passed on as OnTookDamage and OnDead.
 */
#include "game/combat/enemies/EnemyController.h"

#include "game/combat/enemies/HealthComponent.h"

namespace Korvane
{
HealthComponent* EnemyController::Health()
{
    // Looked up on first use, so callers may ask before OnCreate has run.
    if (!_healthComp)
        _healthComp = GetComponent<HealthComponent>();
    return _healthComp.Get();
}

bool EnemyController::IsDead()
{
    auto health = Health();
    // An enemy without a health component counts as not dead, though its health reads 0.
    return health && health->IsDead();
}

int EnemyController::MaxHealth()
{
    auto health = Health();
    return health ? health->maxHealth : 0;
}

int EnemyController::CurHealth()
{
    auto health = Health();
    return health ? health->currentHealth : 0;
}

Vector3 EnemyController::CenterPosZeroY() const
{
    if (getCenterPositionCallback.empty())
        return Transform().Position();
    Vector3 result{};
    // With several callbacks the last one registered decides.
    for (auto& callback : getCenterPositionCallback)
        result = callback();
    return result;
}

int EnemyController::CalculateDamage(Vector3 hitPoint, int damage) const
{
    if (criticalDamageCalculationCallback.empty())
        return damage;
    int result = damage;
    // Each callback gets the original damage, not the previous result, so rules don't stack.
    for (auto& callback : criticalDamageCalculationCallback)
        result = callback(hitPoint, damage);
    return result;
}

void EnemyController::RegisterGetCenterPositionCallback(GetCenterPosition callback)
{
    getCenterPositionCallback.push_back(std::move(callback));
}

void EnemyController::RegisterCriticalDamageCalculationCallback(CriticalDamageCalculation callback)
{
    criticalDamageCalculationCallback.push_back(std::move(callback));
}

void EnemyController::OnCreate()
{
    auto health = Health();
    if (!health)
        return;
    health->OnTakeDamage.Subscribe(this, [this](HealthComponent::DamageEvent event) {
        if (OnTookDamage)
            OnTookDamage(this, event.lastHealth, event.isCritical);
        // OnDead follows OnTookDamage for the same hit, so listeners see the last damage before
        // the death.
        if (event.currentHealth == 0)
            OnDead(this);
    });
}
}
