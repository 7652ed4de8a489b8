/*
 * Links the player's gun, missiles, countdown and camera to the state of the game. OnStart loads
 * the level's limits and subscribes to the gun and the timer; after that, input sets a fire
 * request that OnUpdate carries out while the game is being played. The game is lost when both
 * weapons run dry or the countdown ends.
 */
#include "game/combat/airdefense/PlayerControllerAirDefense.h"

#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"
#include "game/combat/weapons/MissleLauncher.h"

namespace Korvane
{
namespace
{
bool Playing()
{
    auto manager = GameManager::I();
    return manager && manager->CurState.Value() == EGameState::Playing;
}
}

void PlayerControllerAirDefense::OnStart()
{
    if (auto manager = GameManager::I())
        _levelController = Ref<LevelController>(manager->LevelController());
    _machineGunToggle = false;
    // Without a level controller the weapons and the timer keep their own settings.
    if (_levelController)
    {
        _machineGun->SetMachineGUnCapacity(_levelController->MachineGunCapacity());
        _missleLauncher->SetMissileCapacity(_levelController->MissileCapacity());
        _timerCounter->SetTimer(_levelController->Timer());
    }
    _machineGun->RegisterMachineGunEvent(this, nullptr, [this] { OnShootMachineGun(); });
    // Subscribed before the timer starts, so no report of the remaining time is missed.
    _timerCounter->RegisterTimerEvent(this, [this](float remain) { OnRemainTimeChanged(remain); });
    _timerCounter->StartTimer();
    _started = true;
}

void PlayerControllerAirDefense::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void PlayerControllerAirDefense::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void PlayerControllerAirDefense::OnDestroy()
{
    // The gun and the timer may already be gone by now, so each is looked up before unsubscribing.
    if (auto gun = _machineGun.Get())
        gun->UnregisterMachineGunEvent(this);
    if (auto timer = _timerCounter.Get())
        timer->UnregisterTimerEvent(this);
}

void PlayerControllerAirDefense::OnUpdate()
{
    if (!Playing())
        return;
    // Both counts must be used up, and this is checked before a waiting fire request.
    if (_machineGun->ActiveBulletRemain() <= 0 && _missleLauncher->RemainActiveMissile() <= 0)
    {
        GameManager::I()->Lose();
    }
    else if (_machineGunToggle)
    {
        _machineGun->TryFiringMachineGun();
        // One request gives one firing attempt; clearing it here also turns the pinch gesture back
        // on, so steady fire needs a new request each time.
        ToggleFiringMachineGun(false);
    }
}

void PlayerControllerAirDefense::OnShootMachineGun()
{
    if (auto rig = _cameraController.Get())
        rig->LightShake();
}

void PlayerControllerAirDefense::OnRemainTimeChanged(float remainTime)
{
    if (remainTime == 0)
        if (auto manager = GameManager::I())
            manager->Lose();
}

void PlayerControllerAirDefense::ShootMissile()
{
    if (Playing())
        _missleLauncher->TryFiringMissile();
}

void PlayerControllerAirDefense::ToggleFiringMachineGun(bool toggleState)
{
    _machineGunToggle = toggleState;
    if (auto rig = _cameraController.Get())
        if (auto pinch = rig->ScaleGesture())
            pinch->SetEnabled(!toggleState);
}
}
