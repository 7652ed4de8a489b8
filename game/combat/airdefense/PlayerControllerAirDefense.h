// The air-defence stage's rules: it arms the gun and the launcher from the level, runs the
// countdown, loses the stage when time runs out or when every bullet and missile has flown, and
// turns the screen's fire buttons into firing attempts. While the gun's button is held the camera
// does not pinch-zoom.
#pragma once

#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

class MachineGun;
class MissleLauncher;

namespace Korvane
{
class CameraController;
class LevelController;
class TimerCounter;

class PlayerControllerAirDefense : public Component, public IUpdatable
{
public:
    // Set by the scene.
    Ref<Korvane::CameraController> _cameraController;
    Ref<::MachineGun> _machineGun;
    Ref<::MissleLauncher> _missleLauncher;
    Ref<Korvane::TimerCounter> _timerCounter;

    Korvane::CameraController* CameraControllerInstance() const { return _cameraController.Get(); }
    ::MissleLauncher* MissleLauncher() const { return _missleLauncher.Get(); }
    ::MachineGun* MachineGun() const { return _machineGun.Get(); }
    Korvane::TimerCounter* TimerCounter() const { return _timerCounter.Get(); }
    bool Started() const { return _started; }

    void ShootMissile();
    void ToggleFiringMachineGun(bool toggleState);

    void OnUpdate() override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShootMachineGun();
    void OnRemainTimeChanged(float remainTime);

    Ref<LevelController> _levelController;
    bool _machineGunToggle = false;
    bool _started = false;
};
}
