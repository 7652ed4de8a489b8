/*
 * Shows values pushed to it by the launcher, the countdown and the level, and passes fire presses
 * back to the player controller. OnOpen finds those objects through GameManager, subscribes with
 * this view as owner and starts the dive transition; OnClose removes the same subscriptions. The
 * torpedo and target labels are filled once by hand in OnOpen, without waiting for a first event.
 */
#include "game/combat/submarine/GameplaySubmarineMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/stage/GameManager.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/profile/FadeUi.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <cmath>

namespace Korvane
{
namespace
{
const Color White{1, 1, 1, 1};
const Color Red{1, 0, 0, 1};

void Show(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
}

void GameplaySubmarineMenu::OnCreate()
{
    BaseUIView::OnCreate();
    // The controller is looked up at the press, since OnOpen sets it later than this; without one
    // a press does nothing.
    if (_fireButton)
        _fireButton->onClick.Subscribe(this, [this] {
            if (auto controller = _playerControllerSubmarine.Get())
                controller->ShootTorpedo();
        });
}

void GameplaySubmarineMenu::OnOpen()
{
    BaseUIView::OnOpen();
    auto manager = GameManager::I();
    _playerControllerSubmarine = Ref<PlayerControllerSubmarine>(manager ? manager->SubMarineController() : nullptr);
    _levelController = Ref<Korvane::LevelController>(manager ? manager->LevelController() : nullptr);

    if (auto controller = _playerControllerSubmarine.Get())
    {
        if (auto launcher = controller->TorpedoLauncher())
            launcher->RegisterTorpedoWeaponEvent(
                this, [this](int n) { PlayerController_OnRemainTorepdoChanged(n); },
                [this](float t) { PlayerController_OnReloadTimerChanged(t); }, nullptr);
        if (auto timer = controller->TimerCounter())
            timer->RegisterTimerEvent(this, [this](float t) { OnRemainTimeChanged(t); });
    }
    if (auto level = _levelController.Get())
    {
        PlayerController_OnRemainTorepdoChanged(level->TorepdoCount());
        level->OnEnemyRemainCountChanged.Subscribe(
            this, [this](int count, bool init) { LevelController_OnEnemyRemainCountChanged(count, init); });
        LevelController_OnEnemyRemainCountChanged(level->EnemyRemainCount(), true);
    }
    if (_needScaleScope && _scopeRectTf && _scopeScaleTargetRectTf)
    {
        // The factor multiplies the current scale, so the flag keeps a later open from applying it
        // twice. A target height of 2400 gives a factor of 1.25.
        _needScaleScope = false;
        float factor = _scopeScaleTargetRectTf->Rect().height / 1920.0f;
        auto& scope = _scopeRectTf->Owner().transform;
        scope.SetLocalScale(scope.LocalScale() * factor);
    }
    if (auto user = UserData::I())
        Show(_stageTMP, fmt::format("STAGE-{}", user->LevelIndex() + 1));
    _diveTransitionEnded = false;
    StartRoutine(CRDiveTransition(this));
}

// The canvas is switched on between the two halves of the fade, so the display does not pop into
// view. Without a FadeUi it appears straight after the wait. References are tested again after a
// wait because the object may have gone in the meantime. DiveTransitionEnded() turns true only at
// the very end.
Routine GameplaySubmarineMenu::CRDiveTransition(GameplaySubmarineMenu* self)
{
    if (self->_canvas)
        self->_canvas->SetActive(false);
    co_await WaitSeconds(DiveHiddenSeconds);
    Ref<FadeUi> fade(UIManager::I() ? UIManager::I()->Open<FadeUi>("FadeUi") : nullptr);
    if (fade)
        co_await fade->CRFadeIn();
    if (self->_canvas)
        self->_canvas->SetActive(true);
    if (fade)
        co_await fade->CRFadeOut();
    self->_diveTransitionEnded = true;
}

void GameplaySubmarineMenu::OnClose()
{
    BaseUIView::OnClose();
    if (auto controller = _playerControllerSubmarine.Get())
    {
        if (auto launcher = controller->TorpedoLauncher())
            launcher->UnregisterTorpedoWeaponEvent(this);
        if (auto timer = controller->TimerCounter())
            timer->UnregisterTimerEvent(this);
    }
    if (auto level = _levelController.Get())
        level->OnEnemyRemainCountChanged.Unsubscribe(this);
}

void GameplaySubmarineMenu::PlayerController_OnRemainTorepdoChanged(int remain)
{
    if (auto label = _torepdoRemainTMP.Get())
    {
        label->SetText(std::to_string(remain));
        // Red marks the last three torpedoes: 4 is still white, 3 is red.
        label->SetColor(remain < 4 ? Red : White);
    }
    if (_fireButton)
        _fireButton->SetInteractable(remain > 0);
}

void GameplaySubmarineMenu::PlayerController_OnReloadTimerChanged(float timer)
{
    // The launcher's last report of a reload is zero or a little below, so anything not above zero
    // brings back the ready text.
    if (timer > 0)
    {
        if (_fireButton)
            _fireButton->SetInteractable(false);
        Show(_reloadTimerTMP, fmt::format("{:.2f}", timer));
    }
    else
    {
        if (_fireButton)
            _fireButton->SetInteractable(true);
        Show(_reloadTimerTMP, _fireText);
    }
}

void GameplaySubmarineMenu::LevelController_OnEnemyRemainCountChanged(int count, bool)
{
    Show(_targetRemainTMP, std::to_string(count));
}

void GameplaySubmarineMenu::OnRemainTimeChanged(float remain)
{
    // Rounded up, so 0.2 seconds left reads 1 and 0 appears only when the time is out.
    Show(_timerRemainTMP, std::to_string(static_cast<int>(std::ceil(remain))));
}
}
