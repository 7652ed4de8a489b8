/*
 * Gives its object a fixed health on creation and listens for damage on it. The event that reports
 * zero health pays the player and then switches the collider and mesh off and the effect on.
 * Rotation is only a flag here, raised at start or after a delay.
 */
#include "game/combat/bonus/EnemyCoin.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/profile/UserData.h"

namespace Korvane
{
void EnemyCoin::OnCreate()
{
    _healthComp = GetComponent<HealthComponent>();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    if (_healthComp)
    {
        // The maximum and the current value are set together, so the coin starts full whatever the
        // health component held before.
        _healthComp->maxHealth = _maxHealth;
        _healthComp->currentHealth = _maxHealth;
        _healthComp->OnTakeDamage.Subscribe(this,
                                            [this](HealthComponent::DamageEvent e) { OnHealthCompTakeDamage(e); });
    }
    if (auto enemy = GetComponent<EnemyController>())
        enemy->RegisterGetCenterPositionCallback([this] { return Transform().Position(); });
}

void EnemyCoin::OnStart()
{
    _canRotate = false;
    // Without a delay the flag is raised at once, with no tween sequence.
    if (_rotateDelay <= 0)
        _canRotate = true;
    else
        Tweens::Sequence(*this).AppendInterval(_rotateDelay).AppendCallback([this] { _canRotate = true; });
}

void EnemyCoin::OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event)
{
    // The health ignores hits once it is at zero, so this runs once per coin.
    if (event.currentHealth != 0)
        return;
    _taken = true;
    if (auto user = UserData::I())
        user->SetMoney_1(user->Money_1() + 1);
    if (_hitCollider)
        _hitCollider->SetEnabled(false);
    if (_coinMesh)
        _coinMesh->SetActive(false);
    if (_hitFx && !_hitFx->ActiveSelf())
        _hitFx->SetActive(true);
}
}
