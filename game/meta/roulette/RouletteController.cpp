/*
 * Runs the prize wheel and pays its prizes. A free or a video spin leads to Spin, which draws the
 * slot by weight before anything moves; SpinRoutine then walks the highlight to that slot and
 * opens the popup. The popup reads the slot back from the wheel's current index and pays as it is
 * enabled, so that index must not change between the last step and the popup. Free spins are
 * counted per day in the preferences, while the tutorial stage, kept in UserData, steers both
 * classes.
 */
#include "game/meta/roulette/RouletteController.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/FeatureLock.h"
#include "game/meta/HomeMenu.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

#include <algorithm>
#include <numeric>

namespace Korvane
{
namespace
{
// Compared with the level index, which the reports below raise by one to get the stage number:
// index 15 is stage 16.
constexpr int RouletteLevel = 15;

bool Unlocked()
{
    auto user = UserData::I();
    return user && user->LevelIndex() >= RouletteLevel;
}

std::string Today()
{
    // The local date, so the free spins renew at the player's own midnight. The padding keeps days
    // apart: without it 1 November and 11 January would both end in "111".
    const auto now = Engine::DateTime::Now();
    return fmt::format("{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
}

int AllowedToday()
{
    // Asked afresh each time, so finishing the tutorial can change the allowance within a day
    // while the spins already used still count.
    return UserData::GetTutorialRoulette() < RouletteController::TutorialDone ? RouletteController::TutorialFreeSpins
                                                                              : RouletteController::MaxFreeSpinsPerDay;
}
}

void RouletteController::OnCreate()
{
    SingletonComponent<RouletteController>::OnCreate();
    // The wheel and its popup cover the whole home screen, the navigation bar included.
    Owner().SetAsLastSibling();
}

void RouletteController::OnEnable()
{
    const bool open = Unlocked();
    ShowLockLook(*this, OpenButton, open);
    // Below the level no button is wired and no tutorial starts.
    if (!open)
        return;
    // Stage 0 means the wheel has not been opened yet: other tutorials give way to the hint that
    // leads to it. Show moves the stage on to 1.
    if (UserData::GetTutorialRoulette() == 0)
    {
        if (auto home = Owner().GetComponentInParent<HomeMenu>())
            home->CloseAllTutorial();
        Korvane::Show(Tutorial, true);
    }
    auto wire = [this](const Ref<Engine::Button>& button, void (RouletteController::*handler)()) {
        if (button)
            button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(freeSpinButton, &RouletteController::OnFreeSpin);
    wire(videoSpinButton, &RouletteController::OnVideoSpin);
    wire(CloseButton, &RouletteController::Hide);
    wire(OpenButton, &RouletteController::Show);
    UpdateButtonStates();
}

void RouletteController::OnDisable()
{
    for (auto* button : {freeSpinButton.Get(), videoSpinButton.Get(), CloseButton.Get(), OpenButton.Get()})
        if (button)
            button->onClick.Unsubscribe(this);
}

void RouletteController::Show()
{
    // Only the first child is switched, not the owner, so this component stays enabled and the
    // open button keeps its handler.
    if (Owner().ChildCount() > 0)
        Owner().Child(0).SetActive(true);
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    if (Shown(Tutorial))
    {
        Korvane::Show(Tutorial, false);
        UserData::SetTutorialRoulette(1);
    }
    // Read again after the change above, so the first opening goes straight on from the hint to
    // the next tutorial step.
    if (UserData::GetTutorialRoulette() < 4)
        Korvane::Show(Tutorial1, true);
}

void RouletteController::Hide()
{
    if (Owner().ChildCount() > 0)
        Owner().Child(0).SetActive(false);
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    Korvane::Show(Tutorial2, false);
    // Stage 5 is set when the popup of the last tutorial spin closes. Leaving the wheel then
    // completes this tutorial and starts the gacha one.
    if (UserData::GetTutorialRoulette() == 5)
    {
        Korvane::Show(TutorialGacha, true);
        UserData::SetTutorialGacha(1);
        UserData::SetTutorialRoulette(TutorialDone);
    }
}

void RouletteController::RollDay()
{
    const auto today = Today();
    // Nothing runs at midnight; the count is reset the first time someone asks on a new date.
    // FreeSpinsToday reads the bare count, so the methods that compare it with the allowance call
    // this first.
    if (Engine::Preferences::HasKey(LastFreeSpinDateKey) &&
        Engine::Preferences::GetString(LastFreeSpinDateKey) == today)
        return;
    Engine::Preferences::SetString(LastFreeSpinDateKey, today);
    Engine::Preferences::SetInt(FreeSpinCountKey, 0);
    Engine::Preferences::Save();
}

int RouletteController::FreeSpinsToday()
{
    return Engine::Preferences::GetInt(FreeSpinCountKey, 0);
}

bool RouletteController::CanSpinFreeToday()
{
    if (!Unlocked())
        return false;
    RollDay();
    return FreeSpinsToday() < AllowedToday();
}

void RouletteController::UpdateButtonStates()
{
    // Either the free or the video button is shown, never both, and the notification mark follows
    // the free one.
    if (CanSpinFreeToday())
    {
        if (freeSpinButton)
            freeSpinButton->SetInteractable(true);
        ShowOwner(freeSpinButton, true);
        ShowOwner(videoSpinButton, false);
        Korvane::Show(Notification, true);
        UpdateFreeSpinText();
        return;
    }
    Korvane::Show(Notification, false);
    ShowOwner(freeSpinButton, false);
    ShowOwner(videoSpinButton, true);
    // Reported each time the video spin takes the place of the free one, whether or not it is then
    // used.
    if (auto ads = AdsController::I())
        ads->Report("rewarded_ad_opportunity", 0);
}

void RouletteController::UpdateFreeSpinText()
{
    RollDay();
    const int remaining = AllowedToday() - FreeSpinsToday();
    if (FreeLbl)
        FreeLbl->SetText(fmt::format("{} x{}", GetText(), remaining));
    if (freeSpinButton)
        freeSpinButton->SetInteractable(remaining > 0);
}

std::string RouletteController::GetText()
{
    using Engine::Application::SystemLanguage;
    switch (UserData::GetDeviceLanguage())
    {
    case SystemLanguage::Japanese:
        return "無料";
    case SystemLanguage::Portuguese:
        return "GRÁTIS";
    case SystemLanguage::ChineseSimplified:
        return "免费";
    case SystemLanguage::ChineseTraditional:
        return "免費";
    default:
        return "FREE";
    }
}

void RouletteController::OnFreeSpin()
{
    // Counted before the wheel turns: quitting during the spin does not give the spin back.
    Engine::Preferences::SetInt(FreeSpinCountKey, FreeSpinsToday() + 1);
    Engine::Preferences::Save();
    ShowOwner(CloseButton, false);
    ShowOwner(freeSpinButton, false);
    // Spin has to run before the stage is raised below, because it looks for stage 1 to choose the
    // fixed tutorial slot. Starting from 1, three free spins made with the hint showing bring the
    // stage to 4.
    Spin();
    if (Shown(Tutorial1))
    {
        Korvane::Show(Tutorial1, false);
        UserData::SetTutorialRoulette(UserData::GetTutorialRoulette() + 1);
    }
}

void RouletteController::OnVideoSpin()
{
    // Both buttons are hidden while the ad is up. Each path that ends without a spin must show
    // them again; after a spin SpinRoutine does so.
    ShowOwner(CloseButton, false);
    ShowOwner(videoSpinButton, false);
    auto ads = AdsController::I();
    if (!ads)
    {
        ShowOwner(videoSpinButton, true);
        ShowOwner(CloseButton, true);
        return;
    }
    ads->ShowVideoAds(
        [this](bool rewarded) {
            if (!rewarded)
            {
                ShowOwner(videoSpinButton, true);
                ShowOwner(CloseButton, true);
                return;
            }
            if (auto user = UserData::I())
            {
                const int times = user->GA_Roulette() + 1;
                user->SetGA_Roulette(times);
                GAController::Instance()->Report(fmt::format("RewardButton:Clicked:Roulette:Times_{}", times));
                GAController::Instance()->Report(
                    fmt::format("RewardButton:Clicked:Roulette:Stage_{}", user->LevelIndex() + 1));
            }
            Spin();
        },
        this);
}

void RouletteController::Spin()
{
    // The guard stands before the counter, so an ignored request does not count towards the
    // mission.
    if (isSpinning)
        return;
    MissionCounters::Bump(MissionCounters::RouletteSpun);
    int result = GetRandomResultIndex();
    // The first tutorial spin always lands on the same slot; the random draw is discarded.
    if (UserData::GetTutorialRoulette() == 1)
        result = TutorialSlot;
    // Set here as well as in the routine, so a second ask in the same frame is ignored too.
    isSpinning = true;
    StartRoutine(SpinRoutine(this, result));
}

int RouletteController::SlotOf(int r)
{
    // Each slot owns as many values of r as its weight. With weights 10, 20 and 70, values 0 to 9
    // give slot 0, 10 to 29 slot 1 and 30 to 99 slot 2. A slot of weight 0 is never chosen, and a
    // value past the total falls back to slot 0.
    int sum = 0;
    for (std::size_t slot = 0; slot < Weights.size(); ++slot)
    {
        sum += Weights[slot];
        if (r < sum)
            return static_cast<int>(slot);
    }
    return 0;
}

int RouletteController::GetRandomResultIndex()
{
    // Summed on each draw, so the weights need not add up to a fixed total.
    const int sum = std::accumulate(Weights.begin(), Weights.end(), 0);
    return SlotOf(Engine::Rng().Range(0, sum));
}

void RouletteController::HighlightSlot(int index)
{
    for (std::size_t slot = 0; slot < slotFrames.size(); ++slot)
        Korvane::Show(slotFrames[slot], static_cast<int>(slot) == index);
}

int RouletteController::StepsTo(int from, int result, int n) const
{
    // An empty wheel takes no steps, which also keeps SpinRoutine from dividing by zero.
    if (n <= 0)
        return 0;
    const int base = fastSpinRounds * n + slowSteps;
    // The base alone would stop on (base + from) % n; the offset adds the 0 to n - 1 steps still
    // missing. Say 8 slots, from 2, result 5, 3 rounds and 10 slow steps: the base is 34 and would
    // stop on 4, so the offset is 1. The total of 35 steps ends on (2 + 35) % 8 = 5.
    const int offset = ((result + n - (base + from) % n) % n + n) % n;
    return base + offset;
}

float RouletteController::StepWait(int i, int total) const
{
    const int slowFrom = total - slowSteps;
    if (i < slowFrom)
        return fastSpeed;
    // Grows evenly from 0 on the first slow step to 1 on the last: with 5 slow steps 0, 0.25, 0.5,
    // 0.75 and 1. A single slow step takes the end speed directly, as the division would be by
    // zero.
    const float t = slowSteps > 1
                        ? std::clamp(static_cast<float>(i - slowFrom) / static_cast<float>(slowSteps - 1), 0.0f, 1.0f)
                        : 1.0f;
    return slowSpeedStart + t * (slowSpeedEnd - slowSpeedStart);
}

Routine RouletteController::SpinRoutine(RouletteController* self, int resultIndex)
{
    self->isSpinning = true;
    const int n = static_cast<int>(self->slotFrames.size());
    // The walk starts where the last spin stopped, so the distance has to be worked out from the
    // current index each time.
    const int total = self->StepsTo(self->currentIndex, resultIndex, n);
    for (int i = 0; i < total; ++i)
    {
        self->currentIndex = (self->currentIndex + 1) % n;
        self->HighlightSlot(self->currentIndex);
        co_await Engine::WaitSeconds(self->StepWait(i, total));
    }
    if (self->ConfettiFx)
    {
        // The burst plays each time its object is switched on.
        self->ConfettiFx->SetActive(false);
        self->ConfettiFx->SetActive(true);
    }
    co_await Engine::WaitSeconds(1);
    // Enabling the popup pays the prize of the slot the wheel stands on, so this must come after
    // the last step.
    Korvane::Show(self->ResultPopup, true);
    self->isSpinning = false;
    // UpdateButtonStates below has the last word and hides this button again if free spins are
    // left.
    ShowOwner(self->videoSpinButton, true);
    ShowOwner(self->CloseButton, true);
    self->UpdateButtonStates();
}

void RouletteResultPopup::OnCreate()
{
    for (auto& button : CloseBtn)
        if (button)
            button->onClick.Subscribe(this, [this] { Close(); });
}

void RouletteResultPopup::OnEnable()
{
    // The popup is reused, so the icon and name of the previous prize are cleared before the new
    // ones are shown.
    for (auto& icon : Icon)
        Korvane::Show(icon, false);
    for (auto& name : Name)
        Korvane::Show(name, false);
    auto wheel = RouletteController::Existing();
    auto user = UserData::I();
    // Without a wheel or a user nothing is shown or paid.
    if (!wheel || !user)
        return;
    struct Prize
    {
        const char* text;
        std::size_t look;
    };
    // One entry per slot: the text and the position of the prize in Icon and Name. Slots 1 and 5
    // are the same prize and share a look. This table only displays; the switch below pays, so a
    // change to a prize must be made in both.
    static constexpr Prize prizes[] = {{"+1", 2}, {"+50", 0}, {"+1", 6}, {"+1", 3},
                                       {"+1", 4}, {"+50", 0}, {"+1", 5}, {"+5", 1}};
    const int slot = std::clamp(wheel->CurrentIndex(), 0, 7);
    const auto& prize = prizes[slot];
    if (ValueLbl)
        ValueLbl->SetText(prize.text);
    if (prize.look < Icon.size())
        Show(Icon[prize.look], true);
    if (prize.look < Name.size())
        Show(Name[prize.look], true);
    switch (slot)
    {
    case 0:
        user->SetGuidedAmmo(user->GuidedAmmo() + 1);
        break;
    case 1:
    case 5:
        user->AddCash(50, true);
        break;
    case 2:
        user->SetPremiumTicket(user->PremiumTicket() + 1);
        break;
    case 3:
        user->SetHomingAmmo(user->HomingAmmo() + 1);
        break;
    case 4:
        user->SetTripleAmmo(user->TripleAmmo() + 1);
        break;
    case 6:
        user->SetNormalTicket(user->NormalTicket() + 1);
        break;
    default:
        user->AddGem(5, true);
        break;
    }
    // The stage was already raised when the spin began, so the first two tutorial spins arrive
    // here as 2 and 3 and show the hint, while the third arrives as 4 and does not.
    if (UserData::GetTutorialRoulette() <= 3)
        Korvane::Show(Tutorial1, true);
}

void RouletteResultPopup::Close()
{
    // After the third tutorial spin the stage moves to 5 here, before the test at the end, so the
    // hint for another spin stays away and Tutorial2 is shown in its place.
    if (UserData::GetTutorialRoulette() == 4)
    {
        UserData::SetTutorialRoulette(5);
        Korvane::Show(Tutorial2, true);
    }
    Korvane::Show(Tutorial1, false);
    // The popup has to be switched off, since the next prize is paid when it is enabled again.
    Owner().SetActive(false);
    if (UserData::GetTutorialRoulette() < 5)
        Korvane::Show(Tutorial, true);
}
}
