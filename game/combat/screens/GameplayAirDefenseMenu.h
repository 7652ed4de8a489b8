// The heads-up display of the air-defence stage (view "GameplayAirDefenseMenu"): stage, targets
// and time left, the gun's stock and heat with its overheat warning, the missile stock, barrel and
// button countdown, and the two fire buttons. One instance per stage: it is destroyed on close.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

class InteractableButton;

namespace Engine
{
class Image;
class Label;
class RectTransform;
class Slider;
struct PointerEventData;
}

namespace Korvane
{
class LevelController;
class PlayerControllerAirDefense;

class GameplayAirDefenseMenu : public BaseUIView, public IUpdatable
{
public:
    // Set by the template.
    Ref<InteractableButton> _buttonFireMachineGun;
    Ref<InteractableButton> _buttonFireMissile;
    Ref<Label> _missileRemainTMP;
    Ref<Label> _missileButtonTextTMP;
    std::vector<Ref<RectTransform>> _missileBarrel;
    Ref<Label> _bulletRemainTMP;
    Ref<Label> _targetRemainTMP;
    Ref<Label> _timerRemainTMP;
    Ref<Label> _stageTMP;
    Ref<RectTransform> _scopeRectTf;
    Ref<RectTransform> _scopeScaleTargetRectTf;
    Ref<Slider> Heat;
    Ref<SceneObject> HeatText;
    Ref<Image> HeatFill;
    // The missile button's word when it is ready, in the player's language.
    std::string _missileText = "Missile";

    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void OnButtonFireMachineGunDown(PointerEventData& event);
    void OnFireMissileButtonClicked();
    void OnMissileRemainChanged(int remain);
    void OnRemainBulletChanged(int remain);
    void OnMissileBarrelStateChanged(const std::vector<bool>& states, int count);
    void OnMissileCooldownChanged(float cooldown);
    void OnRemainTimeChanged(float remain);
    void LevelController_OnEnemyRemainCountChanged(int count, bool init);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PlayerControllerAirDefense> _playerControllerAirDefense;
    Ref<Korvane::LevelController> _levelController;
    bool _needScaleScope = true;
    bool _isFireMachineGunOn = false;
    int _touchIndexOnMachineGun = 0;
    ListenerId _enemyCountListener = 0;
};
}
