// The heads-up display of the torpedo stage (view "GameplayMenu"): stage and kill counters, the
// hull bar, the fire button with its reload fill, the lock marker, the pause popup and the
// stage-end offer that lets the player continue or give up. One instance per stage: the win or
// the loss closes it with destruction.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine
{
class Button;
class Image;
class Label;
class RectTransform;
class TweenAnimation;
}

namespace Korvane
{
class LevelController;
class PlayerController;

class GameplayMenu : public BaseUIView
{
public:
    // Set by the template.
    std::vector<Ref<TweenAnimation>> _hitAnimation;
    Ref<Button> _fireButton;
    Ref<Image> _fireButtonBG;
    Ref<SceneObject> _ammoButtonGroup;
    Ref<SceneObject> _notifyPopup;
    std::vector<Ref<SceneObject>> _notifyPopupIcon;
    Ref<Label> _notifyLabel;
    Ref<Label> _reloadTimerTMP;
    Ref<SceneObject> _noAmmoTMP;
    Ref<Label> _targetRemainTMP;
    Ref<Label> _stageTMP;
    Ref<RectTransform> _scopeRectTf;
    Ref<RectTransform> _scopeScaleTargetRectTf;
    Ref<SceneObject> _pausePopup;
    Ref<Button> _pauseBtn, _quitBtn, _resumeBtn, _confirmBtn, _closePopupButton;
    Ref<SceneObject> _pauseG1, _pauseG2;
    std::vector<Ref<SceneObject>> _editorHiddenObject;
    std::vector<Ref<SceneObject>> _defaultGroup, _stage35Group;
    Ref<SceneObject> _continuePopup, _coinPopup;
    Ref<Button> _continueCoin, _continueVideo, _continueCancel, _continueFree, _coinClaim, _coinCancel;
    Ref<Button> _seOn, _bgmOn, _seOff, _bgmOff;
    Ref<SceneObject> WarningAmmo;
    std::vector<Ref<SceneObject>> HideElements;
    Ref<SceneObject> TargetLock;
    Ref<Image> HP;
    Ref<Label> HPLabel;
    // Present in development builds only.
    Ref<Button> _cheatWinButton, _cheatLoseButton;
    // The fire button's word when it is ready, in the player's language.
    std::string _fireText = "Fire";

    // The stage-end offer: the hull is gone or the last normal torpedo is spent with enemies
    // left. Opens only while the stage is being played.
    void OnGameEnd();

    int CurrentHP() const { return _currentHP; }
    int MaxHP() const { return _hp; }
    int EnemyCount() const { return _enemyCount; }

    void OnOpen() override;
    void OnClose() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFire();
    void OnPause();
    void OnResume();
    void OnQuitButton();
    void OnConfirmQuit();
    void RefreshSoundButtons();
    void ShowReload(float remain, float full);
    void ShowKills(int remain, bool initial);
    void OnAmmoChange(int idx);
    void OnAddedAmmo(int count, int idx);
    void OnReduceHP();
    void OnContinueGame();
    void OnHit(Vector3 point);
    void OnGuiding(bool guiding);
    void RefreshWarning();
    void ShowHP();
    void Continue();
    void OnContinueCoin();
    void OnContinueVideo();
    void OnGiveUp();
    void OnCoinClaim();
    bool IsPlaying() const;
    bool StageOver() const;
    void ListenToReturnFire();

    int _hp = 0;
    int _currentHP = 0;
    int _enemyCount = 0;
    bool _needScaleScope = true;
    bool _init = false;
    bool _canShowInter = false;
    bool _showFx = true;
    bool _listeningReduceHP = false;
    std::string _hpFormat;
    Tween _hpTween;
    Sequence _fxTimer;
    bool _freeMoved = false;
    Ref<PlayerController> _controller;
    Ref<LevelController> _level;
    ListenerId _reloadSub = 0, _remainSub = 0, _reduceSub = 0;
};
}
