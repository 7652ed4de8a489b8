/*
 * Takes one hit off the current health and reports it to the listeners.
 */
#include "game/combat/enemies/HealthComponent.h"

#include <algorithm>

void HealthComponent::TakeDamage(int damage, bool isCritical)
{
    if (currentHealth == 0)
        return;
    int clamped = std::clamp(damage, 0, MaxDamagePerHit);
    int last = currentHealth;
    currentHealth = std::clamp(currentHealth - clamped, 0, maxHealth);
    // The damage reported is the clamped hit, not the health lost: 300 against 100 left reports
    // 300 with a last health of 100.
    if (OnTakeDamage)
        OnTakeDamage(DamageEvent{maxHealth, currentHealth, clamped, last, isCritical});
}
