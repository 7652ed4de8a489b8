// The bonus stage's rules: a shooting gallery without danger. It arms the gun from the level (the
// gun does not heat up here), runs the countdown, and wins the stage when every bullet has flown
// or the clock reaches zero; shooting every coin wins it through the level as well. There is no
// loss. It lives in the bonus level's template and borrows the air-defence rig, whose own rules
// stay off in this stage type.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

class MachineGun;

namespace Korvane
{
class CameraController;
class LevelController;
class TimerCounter;

class PlayerControllerBonus : public Component, public IUpdatable
{
public:
    // Set by the template.
    Ref<Korvane::CameraController> _cameraController;
    Ref<::MachineGun> _machineGun;
    Ref<Korvane::TimerCounter> _timerCounter;

    Korvane::CameraController* CameraControllerInstance() const { return _cameraController.Get(); }
    ::MachineGun* MachineGun() const { return _machineGun.Get(); }
    Korvane::TimerCounter* TimerCounter() const { return _timerCounter.Get(); }

    void ToggleFiringMachineGun(bool toggleState);
    void OnRemainTimeChanged(float remainTime);

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShootMachineGun();
    // The stage begins once its screen is up and the gun is live; then the clock starts.
    static Routine CRBegin(PlayerControllerBonus* self);

    Ref<LevelController> _levelController;
    bool _machineGunToggle = false;
};
}
