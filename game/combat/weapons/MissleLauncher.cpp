/*
 * Runs the launcher's firing cycle. A held K key or a call to TryFiringMissile must pass Ready,
 * then Fire launches a pooled missile, empties a slot and sets the cooldowns that OnUpdate counts
 * down. Two counts run apart: _remainMissile falls at launch, _remainActiveMissile only when a
 * missile is given back in OnPhysicsStep. Both start at zero, so Ready refuses shots until
 * SetMissileCapacity has set them.
 */
#include "game/combat/weapons/MissleLauncher.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"

#include <algorithm>

using namespace Korvane;

void MissleLauncher::SetMissileCapacity(int capacity)
{
    missileCapacity = capacity;
    _remainMissile = capacity;
    _remainActiveMissile = capacity;
}

void MissleLauncher::TryFiringMissile()
{
    if (Ready())
        Fire();
}

void MissleLauncher::RegisterMissileWeaponEvent(
    const Engine::Object* owner, std::function<void(int)> remainMissileChangedCallback,
    std::function<void(const std::vector<bool>&, int)> missileBarrelStateChangedCallback,
    std::function<void(float)> timerChangedCallback, std::function<void()> firingMissileCallback)
{
    if (remainMissileChangedCallback)
        OnRemainMissileChanged.Subscribe(owner, std::move(remainMissileChangedCallback));
    if (missileBarrelStateChangedCallback)
        OnMissileBarrelStateChanged.Subscribe(owner, std::move(missileBarrelStateChangedCallback));
    if (timerChangedCallback)
        OnMissileTimerChanged.Subscribe(owner, std::move(timerChangedCallback));
    if (firingMissileCallback)
        OnFiringMissile.Subscribe(owner, std::move(firingMissileCallback));
}

void MissleLauncher::UnregisterMissileWeaponEvent(const Engine::Object* owner)
{
    OnRemainMissileChanged.Unsubscribe(owner);
    OnMissileBarrelStateChanged.Unsubscribe(owner);
    OnMissileTimerChanged.Unsubscribe(owner);
    OnFiringMissile.Unsubscribe(owner);
}

// The array is rebuilt in a member on each call and handed out by reference, so a caller that
// wants to keep a state must copy it.
const std::vector<bool>& MissleLauncher::GetMissileBarrelState()
{
    _missileBarrelState.resize(_missileSlot.size());
    // A loaded slot holds its own index and an empty one holds -1.
    for (std::size_t i = 0; i < _missileSlot.size(); ++i)
        _missileBarrelState[i] = _missileSlot[i] != -1;
    return _missileBarrelState;
}

void MissleLauncher::OnStart()
{
    if (auto manager = GameManager::I())
        _cameraController = Ref<CameraController>(manager->CameraController());
    _missilePool = std::make_unique<ProjectileFlight<Missile>>(PoolSize, PoolStep, missilePrefab);
    // A missilePerLoad of zero or less still gives one slot, so the barrel is never empty of slots
    // after the start.
    auto slots = static_cast<std::size_t>(std::max(missilePerLoad, 1));
    _missileSlot.assign(slots, -1);
    _missileBarrelState.assign(slots, false);
    _currentFiringPoint = firingPoint_1;
    _firingCooldown = 0;
    _reloadingCooldown = 0;
    // The first barrel is full without a reload. No event is sent here, so a display has to ask
    // for the starting state itself.
    Load();
}

void MissleLauncher::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void MissleLauncher::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void MissleLauncher::Load()
{
    for (std::size_t i = 0; i < _missileSlot.size(); ++i)
        _missileSlot[i] = static_cast<int>(i);
}

void MissleLauncher::OnUpdate()
{
    // Firing comes before the countdown, so a shot made here already loses this frame's time: an
    // interval of 0.5 with a frame of 0.02 stands at 0.48 when the update ends.
    if (Input::GetKey(KeyCode::K) && Ready())
        Fire();

    float dt = Time::DeltaTime();
    // Sampled before the subtraction, so the frame in which a cooldown runs out is still reported,
    // with a value of zero or a little below.
    bool counting = _firingCooldown > 0 || _reloadingCooldown > 0;
    if (_firingCooldown > 0)
        _firingCooldown -= dt;
    if (_reloadingCooldown > 0)
    {
        _reloadingCooldown -= dt;
        // Passes once per reload, since the outer test needs a cooldown that was still running.
        // With no missiles left the barrel stays empty.
        if (_reloadingCooldown <= 0 && _remainMissile > 0)
        {
            Load();
            OnMissileBarrelStateChanged.Invoke(GetMissileBarrelState(), static_cast<int>(_missileSlot.size()));
        }
    }
    if (counting)
        OnMissileTimerChanged.Invoke(RemainCooldown());
}

void MissleLauncher::Fire()
{
    auto manager = GameManager::I();
    // A shot refused here changes no count, slot or cooldown.
    if (!manager || manager->CurState.Value() != EGameState::Playing || !_missilePool || _missileSlot.empty())
        return;
    auto from = _currentFiringPoint ? _currentFiringPoint->transform.Position() : Transform().Position();
    auto heading = _cameraController ? _cameraController->Transform().Rotation() : Transform().Rotation();
    _missilePool->Launch(from, heading);
    _remainMissile -= 1;

    if (_currentFiringPoint == firingPoint_1)
        _currentFiringPoint = firingPoint_2;
    else if (_currentFiringPoint == firingPoint_2)
        _currentFiringPoint = firingPoint_3;
    else if (_currentFiringPoint == firingPoint_3)
        _currentFiringPoint = firingPoint_4;
    else if (_currentFiringPoint == firingPoint_4)
        _currentFiringPoint = firingPoint_1;

    // Searching from the back empties four slots in the order 3, 2, 1, 0, so an empty front slot
    // means that the whole barrel is empty.
    for (auto slot = _missileSlot.rbegin(); slot != _missileSlot.rend(); ++slot)
    {
        if (*slot != -1)
        {
            *slot = -1;
            break;
        }
    }
    _firingCooldown = fireInterval;
    // Both cooldowns run side by side and Ready waits for the longer: with 0.5 and 3 seconds, the
    // next shot is possible after 3.
    if (_missileSlot.front() == -1)
        _reloadingCooldown = reloadTime;

    // The events come after all the changes, so a listener that reads the launcher back sees the
    // state after the shot.
    OnFiringMissile.Invoke();
    OnRemainMissileChanged.Invoke(_remainMissile);
    OnMissileBarrelStateChanged.Invoke(GetMissileBarrelState(), static_cast<int>(_missileSlot.size()));
    OnMissileTimerChanged.Invoke(RemainCooldown());
}

void MissleLauncher::OnPhysicsStep()
{
    // The callback runs once for each missile that expires or hits, so missiles still in flight
    // stay in the active count.
    if (_missilePool)
        _missilePool->Step(Time::FixedDeltaTime(), missileSpeed, missileLifeSpan, enemyLayerMask,
                           [this] { _remainActiveMissile -= 1; });
}
