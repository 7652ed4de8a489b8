// The player's ship in the torpedo stage: five ammunition slots, shots along the camera's heading
// at the locked target, the reload countdown, the check for the last normal torpedo, the camera's
// hand-over to a guided torpedo and back, and the rating of a won stage.
//
// Slots: 0 normal, 1 homing, 2 triple, 3 guided, 4 spread. Damage-upgrade indices: 0 normal,
// 1 triple, 2 homing, 3 guided.
#pragma once

#include "game/Prelude.h"

#include <array>

namespace Korvane
{
class CameraController;
class GameplayMenu;
class LevelController;
class Torpedo;

class PlayerController : public Component
{
public:
    static constexpr int SlotCount = 5;

    Event<float, float> OnReloadTimerChanged;
    Event<> OnShot;

    // Set by the scene.
    Ref<SceneObject> MainCam;
    Ref<CameraController> _cameraController;
    std::array<Template, SlotCount> _torepdoPf;
    float _torepdoPosY = -0.5f;
    float _reloadTime = 2;

    int GetRemainTorepdo(int idx) const { return _remainTorepdo.at(idx); }
    int RemainNormalTorepdo() const { return _remainTorepdo[0]; }
    int RemainTorepdo() const { return _remainTorepdo[_ammoIdx]; }
    void SetRemainTorepdo(int value);
    int AmmoIdx() const { return _ammoIdx; }
    float ReloadTimer() const { return _reloadTimer; }
    CameraController* CameraControllerInstance() const { return _cameraController.Get(); }
    GameplayMenu* gameplayMenu() const { return _gameplayMenu.Get(); }
    void SetGameplayMenu(GameplayMenu* menu);

    void RefreshAmmo();
    void LoadoutChanged();
    void Refill(int value, int idx, bool isContinue);
    void Shoot();
    int CalculateRating() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Routine CRReload(PlayerController* self);
    static Routine CRLastTorpedo(PlayerController* self, Ref<SceneObject> torpedo);
    void FillSpecialSlots();

    Ref<LevelController> _levelController;
    std::array<int, SlotCount> _remainTorepdo{};
    float _reloadTimer = 0;
    Ref<GameplayMenu> _gameplayMenu;
    int _ammoIdx = 0;
};
}
