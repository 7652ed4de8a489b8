// The seven-day login bonus on the home screen. Each claim pays the current day's reward and
// records when; the next day opens once 24 hours have passed since the last claim, the first day
// comes back after 48 hours, and the seventh wraps to the first. A claim is allowed once per UTC
// calendar date, so a new date before the 24 hours are up lets the same day be claimed again. The
// popup holds seven DailyBonusItem days; the countdown runs to 24 hours after the last claim.
#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"
#include "game/profile/UpdateManager.h"

#include <string>

namespace Engine
{
class Button;
class Label;
}

namespace Korvane
{
class DailyBonusController : public Component, public IUpdatable
{
public:
    static constexpr const char* LastClaimKey = "DailyBonus_LastClaimTime";
    static constexpr const char* DayIndexKey = "DailyBonus_DayIndex";
    static constexpr int MaxDays = 7;
    static constexpr int ResetHours = 48;
    static constexpr int OpenLevel = 4;

    // Set by the template.
    Ref<SceneObject> dailyBonusPopup;
    Ref<Engine::Button> OpenButton, CloseButton;
    Ref<SceneObject> Locked, Unlock, LockedImg, UnlockImg;
    Ref<SceneObject> Notification;
    Ref<Engine::Label> TimerLbl;
    Ref<SceneObject> Tutorial1, Tutorial2;
    Ref<SceneObject> targetTransform;

    int CurrentDayIndex() const { return currentDayIndex; }
    Engine::DateTime LastClaimTime() const { return lastClaimTime; }

    bool LoadData();
    bool HasClaimedToday() const;
    bool CanShowBonus();
    void ShowPopup();
    void OnOpenClicked();
    void OnCloseClicked();
    void ClaimReward(int value, SceneObject* position);
    Engine::TimeSpan GetRemainingTime() const;
    static std::string GetLocalizeText();
    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int currentDayIndex = 0;
    Engine::DateTime lastClaimTime{0, Engine::DateTimeKind::Utc};
    bool _registered = false;
};
}
