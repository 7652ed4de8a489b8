/*
 * Runs the daily bonus from a stored claim time and day index. On creation it applies the level
 * lock, loads the stored pair and then decides whether the notification shows, which may also move
 * the day index on. Claiming pays the reward and stores the pair anew, and the countdown is worked
 * out from the claim time at each update.
 */
#include "game/meta/login/DailyBonusController.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/meta/CoinFx.h"
#include "game/meta/EventCountdown.h"
#include "game/meta/FeatureLock.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/UserData.h"

#include <charconv>

namespace Korvane
{
namespace
{
constexpr double HoursPerDay = 24;
}

void DailyBonusController::OnCreate()
{
    auto user = UserData::I();
    // A missing user counts as locked. While locked, nothing is loaded and neither button gets a
    // handler.
    const bool open = user && user->LevelIndex() >= OpenLevel;
    ShowLockLook(*this, OpenButton, open);
    if (!open)
        return;
    if (UserData::GetTutorialDaily() == 0)
    {
        if (auto home = Owner().GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Show(Tutorial1, true);
    }
    if (!LoadData())
    {
        // Nothing is stored until the first claim.
        currentDayIndex = 0;
        // Dating the claim a day back makes the first reward due at once: it isn't today's date
        // and the remaining time is already zero.
        lastClaimTime = Engine::DateTime::UtcNow().AddDays(-1);
        Show(Notification, true);
    }
    else if (HasClaimedToday())
        Show(Notification, false);
    else
        Show(Notification, CanShowBonus());
    if (CloseButton)
        CloseButton->onClick.Subscribe(this, [this] { OnCloseClicked(); });
    if (OpenButton)
        OpenButton->onClick.Subscribe(this, [this] { OnOpenClicked(); });
}

void DailyBonusController::OnEnable()
{
    if (auto dispatcher = UpdateManager::Instance())
    {
        dispatcher->Register(this, UpdateType::Update);
        _registered = true;
    }
}

void DailyBonusController::OnDisable()
{
    // Unregisters only what OnEnable managed to register, as there may have been no dispatcher
    // then.
    if (!_registered)
        return;
    _registered = false;
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

bool DailyBonusController::LoadData()
{
    if (!Engine::Preferences::HasKey(LastClaimKey) || !Engine::Preferences::HasKey(DayIndexKey))
        return false;
    // A tick count that does not read back is as good as none: the bonus starts again at day 1.
    const auto text = Engine::Preferences::GetString(LastClaimKey, "");
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The number must fill the whole text and lie in the range DateTime can hold, so "123x" or a
    // negative count is refused before a date is built from it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > Engine::DateTime::MaxTicks)
        return false;
    lastClaimTime = Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
    currentDayIndex = Engine::Preferences::GetInt(DayIndexKey, 0);
    return true;
}

bool DailyBonusController::HasClaimedToday() const
{
    // Compares UTC dates, not hours: a claim at 23:00 is no longer today's at 00:30, though
    // CanShowBonus still waits out its 24 hours.
    return lastClaimTime.Date() == Engine::DateTime::UtcNow().Date();
}

// Changes the day index as well as answering, and leaves the claim time alone, so a second call
// before a claim would step the index again. From index 2, 30 hours give 3 and 50 hours give 0;
// from index 6, 30 hours wrap to 0. The new index is stored only by ClaimReward.
bool DailyBonusController::CanShowBonus()
{
    const double elapsed = (Engine::DateTime::UtcNow() - lastClaimTime).TotalHours();
    if (elapsed >= ResetHours)
    {
        currentDayIndex = 0;
        return true;
    }
    if (elapsed >= HoursPerDay && !HasClaimedToday())
    {
        if (++currentDayIndex > MaxDays - 1)
            currentDayIndex = 0;
        return true;
    }
    return false;
}

Engine::TimeSpan DailyBonusController::GetRemainingTime() const
{
    const auto next = lastClaimTime.AddHours(HoursPerDay);
    const auto now = Engine::DateTime::UtcNow();
    // Held at zero once the day has passed, so the countdown never turns negative; 20 hours after
    // a claim it gives 4 hours.
    return now >= next ? Engine::TimeSpan::Zero() : next - now;
}

std::string DailyBonusController::GetLocalizeText()
{
    return EventCountdown::Prefix();
}

void DailyBonusController::OnUpdate()
{
    EventCountdown::Write(TimerLbl, EventCountdown::Line(GetLocalizeText(), GetRemainingTime()));
}

void DailyBonusController::ShowPopup()
{
    // Over everything else of the home screen, the navigation bar included.
    Owner().SetAsLastSibling();
    Show(dailyBonusPopup, true);
    // The first opening swaps the hint on the button for the one in the popup. The stored step
    // ends at 2, so OnCreate doesn't start the tutorial again.
    if (Shown(Tutorial1))
    {
        Show(Tutorial1, false);
        UserData::SetTutorialDaily(1);
        Show(Tutorial2, true);
        UserData::SetTutorialDaily(2);
    }
}

void DailyBonusController::OnOpenClicked()
{
    ShowPopup();
}

void DailyBonusController::OnCloseClicked()
{
    Show(dailyBonusPopup, false);
}

void DailyBonusController::ClaimReward(int value, SceneObject* position)
{
    Show(Tutorial2, false);
    auto user = UserData::I();
    // A value of zero or less marks the day that pays items, one of each kind, instead of coins.
    if (value <= 0)
    {
        if (user)
        {
            user->SetPremiumTicket(user->PremiumTicket() + 1);
            user->SetGuidedAmmo(user->GuidedAmmo() + 1);
            user->SetHomingAmmo(user->HomingAmmo() + 1);
            user->SetTripleAmmo(user->TripleAmmo() + 1);
            user->SetSpreadAmmo(user->SpreadAmmo() + 1);
        }
    }
    else
    {
        auto coins = CoinFx::Instance();
        // The flight needs the effect, a start and a target; if one is missing the coins go
        // straight to the purse, so only one of the two paths is taken.
        if (coins && position && targetTransform)
            coins->SpawnCoins(position->transform, value, targetTransform->transform, 1);
        else if (user)
            user->AddCash(value, true);
    }
    lastClaimTime = Engine::DateTime::UtcNow();
    Engine::Preferences::SetString(LastClaimKey, std::to_string(lastClaimTime.Ticks()));
    // This is the index of the day just claimed; CanShowBonus takes the step to the next one
    // later. Both keys are written together because LoadData rejects one without the other.
    Engine::Preferences::SetInt(DayIndexKey, currentDayIndex);
    Engine::Preferences::Save();
    Show(Notification, false);
}
}
