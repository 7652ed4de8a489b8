// The island event's entry on the home screen. Below the event's level it is a padlock; above it,
// the button opens a popup that shows what the quest is and its window's countdown, lets the
// player join (a short fake matching against 100 entrants), goes on to the event screen while a
// run is on, and shows the won or failed result until its pause is over, after which the quest
// starts afresh with a new window.
#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/SingletonComponent.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <vector>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class IslandQuestController : public SingletonComponent<IslandQuestController>, public IUpdatable
{
public:
    static constexpr int Entrants = 100;
    static constexpr int AvatarCount = 10;

    // Set by the template. The first child is the intro panel, the second the matching panel.
    Ref<Engine::Button> BtnShow, BtnStart, BtnContinue;
    std::vector<Ref<Engine::Button>> BtnClose;
    Ref<SceneObject> Locked, Unlock, LockedImg, UnlockImg;
    Ref<SceneObject> Tutorial;
    std::vector<Ref<Engine::Label>> LblTimer;
    Ref<Engine::Label> LblMatching;
    Ref<SceneObject> FailUI, WinUI;

    void Show();
    void MoveToScene();
    void LoadTimer();
    void Matching();
    void ResetData();
    void OnCountdownFinished();
    void OnUpdate() override;

    bool Counting() const { return _counting; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void HideAll();
    bool Showing(int child) const;
    bool Showing(const Ref<SceneObject>& object) const;

    Engine::DateTime _endTime;
    bool _counting = false;
};
}
