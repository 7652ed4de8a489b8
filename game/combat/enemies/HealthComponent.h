// Hull points of a target (ship, submarine, aircraft, bonus coin): applies damage with clamping and
// tells its listeners what each hit did. A dead target ignores further hits, so the killing hit is
// reported exactly once.
#pragma once

#include "game/Prelude.h"

// Global, like the projectile records beside it.
class HealthComponent : public Engine::Component
{
public:
    struct DamageEvent
    {
        int maxHealth = 0;
        int currentHealth = 0;
        int damage = 0;
        int lastHealth = 0;
        bool isCritical = false;
    };
    using TakeDamageCallback = Engine::Event<DamageEvent>;

    int maxHealth = 0;
    int currentHealth = 0;
    TakeDamageCallback OnTakeDamage;

    bool IsDead() const { return currentHealth == 0; }
    void TakeDamage(int damage, bool isCritical);

    static constexpr int MaxDamagePerHit = 999999;

protected:
    void OnStart() override { currentHealth = maxHealth; }
};

// What the pooled weapons move and test each physics step.
class Bullet : public Engine::Component
{
public:
    bool isTag = false;
    bool isImpact = false;
    int damage = 0;
    float liveDuration = 0;
};

class Missile : public Engine::Component
{
public:
    bool isTag = false;
    bool isImpact = false;
    int damage = 0;
    float liveDuration = 0;
};

class TorpedoComp : public Engine::Component
{
public:
    bool isTag = false;
    bool isSurface = false;
    bool isImpact = false;
    int damage = 0;
    float liveDuration = 0;
};

// A marker with no behaviour.
class MissileManualDrive : public Engine::Component
{
};
