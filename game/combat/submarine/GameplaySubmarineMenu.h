// The heads-up display of the submarine stage (view "GameplaySubmarineMenu"): stage, targets and
// time left, the torpedo stock and the fire button with its reload countdown. It opens hidden
// while the boat dives, then comes in behind a short fade; the stage starts once that is over.
// One instance per stage: it is destroyed on close.
#pragma once

#include "framework/ui/BaseUIView.h"
#include "game/Prelude.h"

namespace Engine
{
class Button;
class Label;
class RectTransform;
}

namespace Korvane
{
class LevelController;
class PlayerControllerSubmarine;

class GameplaySubmarineMenu : public BaseUIView
{
public:
    // Seconds of game time the display stays hidden while the boat dives.
    static constexpr float DiveHiddenSeconds = 3;

    // Set by the template. The canvas is everything the display shows.
    Ref<SceneObject> _canvas;
    Ref<Engine::Button> _fireButton;
    Ref<Label> _torepdoRemainTMP;
    Ref<Label> _reloadTimerTMP;
    Ref<Label> _targetRemainTMP;
    Ref<Label> _timerRemainTMP;
    Ref<Label> _stageTMP;
    Ref<RectTransform> _scopeRectTf;
    Ref<RectTransform> _scopeScaleTargetRectTf;
    // The fire button's word when it is ready, in the player's language.
    std::string _fireText = "Fire";

    bool DiveTransitionEnded() const { return _diveTransitionEnded; }

    void OnOpen() override;
    void OnClose() override;

    void PlayerController_OnRemainTorepdoChanged(int remain);
    void PlayerController_OnReloadTimerChanged(float timer);
    void LevelController_OnEnemyRemainCountChanged(int count, bool init);
    void OnRemainTimeChanged(float remain);

protected:
    void OnCreate() override;

private:
    static Routine CRDiveTransition(GameplaySubmarineMenu* self);

    Ref<PlayerControllerSubmarine> _playerControllerSubmarine;
    Ref<Korvane::LevelController> _levelController;
    bool _needScaleScope = true;
    bool _diveTransitionEnded = false;
};
}
