/*
 * Hands the template's hull points and speed to the health component and the path follower, then
 * acts only when damage is reported. The health, follower and enemy components may each be absent,
 * and the steps that need them are skipped.
 */
#include "game/combat/airdefense/EnemyAirCraft.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/enemies/EnemyController.h"

namespace Korvane
{
void EnemyAirCraft::OnCreate()
{
    _healthComp = GetComponent<HealthComponent>();
    _animator = GetComponent<Engine::Animator>();
    _follower = GetComponent<Engine::PathFollower>();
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
        enemy->RegisterGetCenterPositionCallback([this] { return Transform().Position(); });
}

void EnemyAirCraft::OnHealthCompTakeDamage(const HealthComponent::DamageEvent& event)
{
    // With 1000 points and a ratio of 0.5, smoke starts at 500 or below; once it is on, further
    // hits leave it alone.
    if (_damageSmokeFx && !_damageSmokeFx->ActiveSelf() && _healthComp &&
        static_cast<float>(_healthComp->currentHealth) <=
            _smokeActiveHealthRatio * static_cast<float>(_healthComp->maxHealth))
        _damageSmokeFx->SetActive(true);
    if (event.currentHealth != 0)
        return;
    // The final hit may have just lit the smoke above, so it is put out after that check.
    if (_damageSmokeFx)
        _damageSmokeFx->SetActive(false);
    if (_explosionFx)
        _explosionFx->SetActive(true);
    // Only the renderers are switched off, those on inactive children included; the airframe's
    // objects stay as they are.
    if (_aircraftMesh)
        for (auto& renderer : _aircraftMesh->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetEnabled(false);
    if (_follower)
        _follower->speed = 0;
}
}
