/*
 * Fires torpedoes from two alternating points, holds the reload time and moves the running
 * torpedoes through a pool. Shots come in by TryFiringTorpedo or the K key and meet in Fire;
 * OnUpdate runs the cooldown, OnPhysicsStep the flight and the hits. Two counts run apart:
 * _remainTorpedo falls at the shot, _remainActiveTorpedo when the pool's step reports it. With 10
 * loaded, 3 fired and 1 of them still running, they read 7 and 8.
 */
#include "game/combat/submarine/TorpedoLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/stage/GameManager.h"

using namespace Korvane;

// Raises no event, so a display has to take the starting stock from elsewhere, as
// GameplaySubmarineMenu does from the level.
void TorpedoLauncher::SetTorpedoCapacity(int capacity)
{
    torpedoCapacity = capacity;
    _remainTorpedo = capacity;
    _remainActiveTorpedo = capacity;
}

void TorpedoLauncher::TryFiringTorpedo()
{
    if (Ready())
        Fire();
}

void TorpedoLauncher::RegisterTorpedoWeaponEvent(const Engine::Object* owner,
                                                 std::function<void(int)> remainTorpedoChangedCallback,
                                                 std::function<void(float)> timerChangedCallback,
                                                 std::function<void()> firingTorpedoCallback)
{
    // Empty callbacks are not subscribed, so a listener can pass nullptr for the events it does
    // not need.
    if (remainTorpedoChangedCallback)
        OnRemainTorpedoChanged.Subscribe(owner, std::move(remainTorpedoChangedCallback));
    if (timerChangedCallback)
        OnTorpedoTimerChanged.Subscribe(owner, std::move(timerChangedCallback));
    if (firingTorpedoCallback)
        OnFiringTorpedo.Subscribe(owner, std::move(firingTorpedoCallback));
}

void TorpedoLauncher::UnregisterTorpedoWeaponEvent(const Engine::Object* owner)
{
    OnRemainTorpedoChanged.Unsubscribe(owner);
    OnTorpedoTimerChanged.Unsubscribe(owner);
    OnFiringTorpedo.Unsubscribe(owner);
}

void TorpedoLauncher::OnStart()
{
    if (auto manager = GameManager::I())
        _cameraController = Ref<CameraController>(manager->CameraController());
    // Fire and OnPhysicsStep do nothing until this pool exists.
    _torpedoPool = std::make_unique<ProjectileFlight<TorpedoComp>>(PoolSize, PoolStep, torpedoPrefab);
    _currentFiringPoint = firingPoint_1;
    _reloadingCooldown = 0;
}

void TorpedoLauncher::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void TorpedoLauncher::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void TorpedoLauncher::OnUpdate()
{
    // Holding the key keeps firing, one shot each time Ready() allows it.
    if (Input::GetKey(KeyCode::K) && Ready())
        Fire();
    if (_reloadingCooldown > 0)
    {
        // The value is not clamped: 0.01 left and a frame of 0.016 report -0.006. That last report
        // tells listeners that the reload is over, and the branch then stays quiet until the next
        // shot.
        _reloadingCooldown -= Time::DeltaTime();
        OnTorpedoTimerChanged.Invoke(_reloadingCooldown);
    }
}

void TorpedoLauncher::Fire()
{
    auto manager = GameManager::I();
    if (!manager || manager->CurState.Value() != EGameState::Playing || !_torpedoPool)
        return;
    // Without a firing point the launcher's own position is used. The heading is the camera rig's
    // where there is one, so torpedoes leave along its view and not along the launcher's.
    auto from = _currentFiringPoint ? _currentFiringPoint->transform.Position() : Transform().Position();
    auto heading = _cameraController ? _cameraController->Transform().Rotation() : Transform().Rotation();
    auto torpedo = _torpedoPool->Launch(from, heading);
    if (torpedo)
        InitilizeTorpedo(*torpedo);
    _remainTorpedo -= 1;
    if (_currentFiringPoint == firingPoint_1)
        _currentFiringPoint = firingPoint_2;
    else if (_currentFiringPoint == firingPoint_2)
        _currentFiringPoint = firingPoint_1;
    _reloadingCooldown = reloadTime;

    // The menu switches its fire button on both the stock and the timer event. With the timer
    // last, a running reload leaves the button off; the other order would leave it on until the
    // next update.
    OnFiringTorpedo.Invoke();
    OnRemainTorpedoChanged.Invoke(_remainTorpedo);
    OnTorpedoTimerChanged.Invoke(_reloadingCooldown);
}

void TorpedoLauncher::InitilizeTorpedo(TorpedoComp& torpedo) const
{
    // Cleared first, as a pooled torpedo may carry the flag from an earlier run.
    torpedo.isSurface = false;
    if (_cameraController && _cameraController->IsCameraAboveSurface())
    {
        Log::Info("Init torpedo at surface");
        RepositionTorpedoToMatchSurface(torpedo);
        torpedo.isSurface = true;
    }
}

// Keeps x, z and yaw but drops pitch and roll: a torpedo at Euler angles (-20, 90, 5) runs on
// level at (0, 90, 0), SurfaceDraught below the water's surface.
void TorpedoLauncher::RepositionTorpedoToMatchSurface(TorpedoComp& torpedo) const
{
    auto& transform = torpedo.Transform();
    auto at = transform.Position();
    transform.SetPosition({at.x, waterSurfaceHeight - SurfaceDraught, at.z});
    float yaw = transform.EulerAngles().y;
    transform.SetRotation(Space::Euler(0, yaw, 0));
}

void TorpedoLauncher::Impact(TorpedoComp& torpedo, const ProjectileFlight<TorpedoComp>::Impact& impact)
{
    auto& health = *impact.health;
    int damage = torpedo.damage;
    bool critical = false;
    if (auto enemy = health.GetComponent<EnemyController>())
    {
        damage = enemy->CalculateDamage(impact.hit.point, torpedo.damage);
        // Any change to the torpedo's own damage counts as critical: with 300 carried, a result of
        // 750 is marked and 300 is not.
        critical = damage != torpedo.damage;
    }
    health.TakeDamage(damage, critical);
    auto at = torpedo.Transform().Position();
    Quaternion level(1, 0, 0, 0);
    if (torpedo.isSurface)
    {
        if (explodeSurfaceFx)
            GameManager::Spawn(explodeSurfaceFx, {at.x, waterSurfaceHeight, at.z}, level);
    }
    else if (explodeUndwerWaterFx)
        GameManager::Spawn(explodeUndwerWaterFx, at, level);
}

void TorpedoLauncher::OnPhysicsStep()
{
    if (!_torpedoPool)
        return;
    _torpedoPool->Step(
        Time::FixedDeltaTime(), torpedoSpeed, torpedoLifeSpan, enemyLayerMask, [this] { _remainActiveTorpedo -= 1; },
        [this](TorpedoComp& torpedo, const ProjectileFlight<TorpedoComp>::Impact& impact) { Impact(torpedo, impact); },
        [this](TorpedoComp& torpedo) {
            // A torpedo that climbs out of the water is put back once; the flag stops a repeat and
            // later selects the surface effect in Impact.
            if (!torpedo.isSurface && torpedo.Transform().Position().y > waterSurfaceHeight)
            {
                RepositionTorpedoToMatchSurface(torpedo);
                torpedo.isSurface = true;
            }
        });
}
