// The common face of every enemy (ship, submarine, aircraft, bonus coin) that the level, the
// weapons and the screens use: health, death, a centre point and an optional critical-damage rule
// that the concrete enemy supplies.
#pragma once

#include "game/Prelude.h"

#include <functional>

class HealthComponent;

namespace Korvane
{
class EnemyController : public Component
{
public:
    using GetCenterPosition = std::function<Vector3()>;
    using CriticalDamageCalculation = std::function<int(Vector3 hitPoint, int damage)>;

    Event<EnemyController*, int, bool> OnTookDamage;
    Event<EnemyController*> OnDead;

    bool IsDead();
    int MaxHealth();
    int CurHealth();
    Vector3 CenterPosZeroY() const;
    int CalculateDamage(Vector3 hitPoint, int damage) const;
    void RegisterGetCenterPositionCallback(GetCenterPosition callback);
    void RegisterCriticalDamageCalculationCallback(CriticalDamageCalculation callback);
    HealthComponent* Health();

protected:
    void OnCreate() override;

private:
    std::vector<GetCenterPosition> getCenterPositionCallback;
    std::vector<CriticalDamageCalculation> criticalDamageCalculationCallback;
    Ref<HealthComponent> _healthComp;
};
}
