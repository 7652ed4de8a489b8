/*
 * Drives the bonus stage from its start to a win. On start it loads the gun and the clock from the
 * level and subscribes to both, then a routine waits for the screen and the gun before it sets the
 * state to Playing. From then on each update either asks for the win on an empty gun or, while the
 * button is held, tries to fire.
 */
#include "game/combat/bonus/PlayerControllerBonus.h"

#include "engine/input/gestures/ScaleGestureRecognizer.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/weapons/MachineGun.h"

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

void PlayerControllerBonus::OnStart()
{
    if (auto manager = GameManager::I())
        _levelController = Ref<LevelController>(manager->LevelController());
    _machineGunToggle = false;
    if (_machineGun)
    {
        if (_levelController)
            _machineGun->SetMachineGUnCapacity(_levelController->MachineGunCapacity());
        // Only the shot callback is needed; the first callback slot stays empty.
        _machineGun->RegisterMachineGunEvent(this, nullptr, [this] { OnShootMachineGun(); });
    }
    if (_timerCounter)
    {
        if (_levelController)
            _timerCounter->SetTimer(_levelController->Timer());
        _timerCounter->RegisterTimerEvent(this, [this](float remain) { OnRemainTimeChanged(remain); });
    }
    StartRoutine(CRBegin(this));
}

Routine PlayerControllerBonus::CRBegin(PlayerControllerBonus* self)
{
    BaseUIView* view = nullptr;
    auto gunLive = [self] { return self->_machineGun && self->_machineGun->IsActiveAndEnabled(); };
    // Both conditions are polled again each frame, because the gun may become active before or
    // after the screen is shown.
    while (!(gunLive() && UIManager::I() &&
             UIManager::I()->IsSpecificViewShown(GameManager::ScreenOf(LevelController::GamePlayType::Bonus), view)))
        co_await NextFrame();
    auto manager = GameManager::I();
    // Only a stage still in None is begun; if the state has moved on during the wait, neither the
    // state nor the clock is touched here.
    if (!manager || manager->CurState.Value() != EGameState::None)
        co_return;
    manager->CurState.SetValue(EGameState::Playing);
    // A stage without a time limit simply never counts down.
    if (self->_timerCounter && self->_levelController && self->_levelController->Timer() > 0)
        self->_timerCounter->StartTimer();
}

void PlayerControllerBonus::OnEnable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void PlayerControllerBonus::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void PlayerControllerBonus::OnDestroy()
{
    if (auto gun = _machineGun.Get())
        gun->UnregisterMachineGunEvent(this);
    if (auto timer = _timerCounter.Get())
        timer->UnregisterTimerEvent(this);
}

void PlayerControllerBonus::OnUpdate()
{
    if (!Playing() || !_machineGun)
        return;
    // The empty gun is tested before the trigger, so a held button makes no further attempt once
    // the bullets are gone.
    if (_machineGun->ActiveBulletRemain() <= 0)
        GameManager::I()->Win();
    else if (_machineGunToggle)
        _machineGun->TryFiringMachineGun();
}

void PlayerControllerBonus::OnShootMachineGun()
{
    if (auto rig = _cameraController.Get())
        rig->LightShake();
}

void PlayerControllerBonus::OnRemainTimeChanged(float remainTime)
{
    // The exact comparison works because the timer clamps to zero, and it reports zero only once
    // per countdown.
    if (remainTime == 0)
        if (auto manager = GameManager::I())
            manager->Win();
}

void PlayerControllerBonus::ToggleFiringMachineGun(bool toggleState)
{
    // The press is only remembered here; the updates do the firing. The pinch recognizer exists
    // only after the camera rig has started, hence the null check.
    _machineGunToggle = toggleState;
    if (auto rig = _cameraController.Get())
        if (auto pinch = rig->ScaleGesture())
            pinch->SetEnabled(!toggleState);
}
}
