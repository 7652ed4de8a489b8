/*
 * Runs the win screen from progress to payout. OnOpen works out the reward and moves the profile
 * to the next level; the player then leaves by home or claim, or first goes through OnMultiply and
 * OnVideoResult, which fix the multiplied amount. Both exits go through Pay and, three seconds
 * later, Leave. _paid guards the one payout shared by the buttons and the quit handler, and
 * _multiplied tells both which amount is due.
 */
#include "game/meta/WinMenu.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/SceneUtils.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/combat/stage/GameManager.h"
#include "game/meta/CoinFx.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/MainManager.h"
#include "game/profile/MissionCounters.h"
#include "game/profile/UserData.h"

#include <charconv>

namespace Korvane
{
namespace
{
void SetText(const Ref<Engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void ReportBusiness(const std::string& name, int value)
{
    if (auto ads = AdsController::I())
        ads->Report(name, value);
}

// The routine is started on MainManager, not on the menu, because Leave closes the menu right
// after this call.
void UnloadBattle()
{
    if (auto flow = MainManager::I())
        flow->StartRoutine(SceneUtils::CRUnloadSceneAsync(std::string(MainManager::BattleScene)));
}
}

void RoutlettArrow::OnTriggerEnter2D(Engine::Collider2D& other)
{
    auto& slot = other.Owner();
    std::string digits;
    for (char c : slot.Name())
        if (c != 'X')
            digits += c;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops without an error at the first character that is no digit, so the end is
    // checked as well. "X3" gives 3 and "X10" gives 10, while "X" or "X2b" is logged and leaves
    // Multiple at the last good value.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
    {
        Engine::Log::Error("Wheel slot \"{}\" names no multiplier", slot.Name());
        return;
    }
    Multiple = value;
    if (slot.ChildCount() > 0)
        slot.Child(0).SetActive(true);
}

// Only the highlight goes; Multiple stays, so a pointer that stops between two slots still has the
// value of the last one entered.
void RoutlettArrow::OnTriggerExit2D(Engine::Collider2D& other)
{
    auto& slot = other.Owner();
    if (slot.ChildCount() > 0)
        slot.Child(0).SetActive(false);
}

void WinMenu::ApplyInterstitialRule()
{
    auto user = UserData::I();
    auto ads = AdsController::I();
    if (user && ads && user->LevelIndex() >= UserData::GetDataValue() && ads->CanShowInterstitial())
        ads->ShowInterstitial();
}

void WinMenu::OnCreate()
{
    UserData::ShowRanking = true;
    // Reads the index of the stage just won, so it has to run before OnOpen moves the index on.
    if (auto user = UserData::I(); user && user->LevelIndex() >= UserData::SUPER_TORPEDO_LEVEL)
        UserData::SetWinStreak(UserData::GetWinStreak() + 1);
    if (_homeButton)
        _homeButton->onClick.Subscribe(this, [this] { OnHomeButtonClicked(); });
    if (_videoButton)
        _videoButton->onClick.Subscribe(this, [this] { OnMultiply(); });
    if (_claimButton)
        _claimButton->onClick.Subscribe(this, [this] { OnClaim(); });
    MissionCounters::Bump(MissionCounters::StageWon);
    ReportBusiness("rewarded_ad_opportunity", 0);
    // The quit's save runs after this event: a reward not yet paid goes in first.
    World::Current().OnAboutToQuit.Subscribe(this, [this] {
        if (_paid)
            return;
        _paid = true;
        if (auto user = UserData::I())
            user->AddCash(static_cast<int>(_multiplied ? _multiplyReward : _reward), true);
    });
}

void WinMenu::OnDestroy()
{
    World::Current().OnAboutToQuit.Unsubscribe(this);
    BaseUIView::OnDestroy();
}

void WinMenu::OnEnable()
{
    if (_arrow)
        _arrow->Play();
    SetButtons(true);
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void WinMenu::OnDisable()
{
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void WinMenu::SetButtons(bool interactable)
{
    for (auto* button : {_homeButton.Get(), _videoButton.Get(), _claimButton.Get()})
        if (button)
            button->SetInteractable(interactable);
}

void WinMenu::OnOpen()
{
    BaseUIView::OnOpen();
    auto user = UserData::I();
    const int level = user ? user->LevelIndex() : 0;
    SetText(_stageLevelTMP, fmt::format("STAGE {}", level + 1));
    Show(_group1, true);
    Show(_group2, true);
    Show(_group3, false);
    int enemies = 0;
    if (auto manager = GameManager::I())
        if (auto* stage = manager->LevelController())
            enemies = stage->TotalEnemyCount();
    SetText(_enemyKilledCountTMP, fmt::format("{}", enemies));
    // Level index 0 pays 200 coins and index 7 pays 270.
    _reward = static_cast<std::int64_t>(static_cast<int>(level * 10 + 200));
    _count = _reward;
    SetText(_rewardTMP, fmt::format("{}", _reward));
    auto* analytics = GAController::Instance();
    if (level != 0)
    {
        analytics->Report(fmt::format("Stage{}:WholeProgress:Level:Complete", level + 1));
        ReportBusiness("level_complete", level + 1);
    }
    else
    {
        analytics->Report("Stage1:WholeProgress:Tutorial:Complete");
        ReportBusiness("tutorial_complete", 0);
    }
    UserData::SetClearStage(UserData::GetClearStage() + 1);
    if (level > 0 && UserData::GetUserRanking() > 1)
        Show(RankingPopup, true);
    // Index 7, shown as STAGE 8, moves on to 8. From here LevelIndex names the next stage, and
    // that is the value ApplyInterstitialRule compares when the screen is left.
    if (user)
    {
        user->SetLevelMax(level + 1);
        user->SetLevelIndex(level + 1);
    }
}

// Previews the multiplied amount while the pointer runs. SetButtons(false) turns the video button
// off, which freezes this text at the press and also keeps it from multiplying _reward a second
// time once OnVideoResult has raised it.
void WinMenu::OnUpdate()
{
    if (!_videoButton || !_videoButton->Interactable())
        return;
    const std::int64_t multiple = _routlett ? _routlett->Multiple : 2;
    const auto text = fmt::format("{}", _reward * multiple);
    for (auto& label : _multiplyTMP)
        SetText(label, text);
}

void WinMenu::OnMultiply()
{
    if (_arrow)
        _arrow->Pause();
    SetButtons(false);
    Tweens::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] {
        // Without ads the result counts as not rewarded, so that the buttons come back; otherwise
        // the player would be left with three disabled ones.
        if (auto ads = AdsController::I())
            ads->ShowVideoAds([this](bool rewarded) { OnVideoResult(rewarded); }, this);
        else
            OnVideoResult(false);
    });
}

void WinMenu::OnVideoResult(bool rewarded)
{
    if (!rewarded)
    {
        SetButtons(true);
        return;
    }
    // The player has just watched a video, so OnClaim now leaves without an interstitial.
    _canShowInter = false;
    if (_claimButton)
        _claimButton->SetInteractable(true);
    Show(_group1, false);
    Show(_group2, false);
    Show(_group3, true);
    const int multiple = _routlett ? _routlett->Multiple : 2;
    if (_rewardMultiplyTMP)
    {
        _rewardMultiplyTMP->SetText(fmt::format("x{}", multiple));
        _rewardMultiplyTMP->Owner().SetActive(true);
    }
    auto user = UserData::I();
    if (user)
    {
        user->SetCounter(&UserData::SaveData::GA_Gauge, user->Counter(&UserData::SaveData::GA_Gauge) + 1);
        user->SetDataChanged(true);
        auto* analytics = GAController::Instance();
        analytics->Report(
            fmt::format("RewardButton:Clicked:Coin gauge:Times_{}", user->Counter(&UserData::SaveData::GA_Gauge)));
        analytics->Report(fmt::format("RewardButton:Clicked:Coin gauge:Stage_{}", user->LevelIndex() + 1));
    }
    // Set before _multiplied, because Pay and the quit handler use this amount once that flag is
    // true. A reward of 270 on slot 3 gives 810.
    _multiplyReward = _reward * multiple;
    // From here the multiplied amount is what the player has earned, whatever the count-up shows.
    _multiplied = true;
    _count = _reward;
    const float target = static_cast<float>(_multiplyReward);
    // The tween changes only _count, the number on show. It ends after 0.5 + 0.5 = 1 second and
    // the sequence below raises _reward at 1.25, but Pay takes _multiplyReward and so does not
    // depend on how far either has got.
    Tweens::To<float>(
        *this, [this] { return static_cast<float>(_count); },
        [this](float value) {
            _count = static_cast<std::int64_t>(value);
            SetText(_rewardTMP, fmt::format("{}", _count));
        },
        target, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Engine::Ease::Linear);
    Tweens::Sequence(*this).AppendInterval(1.25f).AppendCallback([this] { _reward = _multiplyReward; });
}

// The flag is set before the coins start, so a second press or a quit during the flight adds
// nothing more. Without CoinFx or either end point of the flight, the amount goes straight to the
// profile.
void WinMenu::Pay()
{
    if (_paid)
        return;
    _paid = true;
    const auto amount = _multiplied ? _multiplyReward : _reward;
    auto coins = CoinFx::Instance();
    if (coins && _startUI && _targetCoinUI)
        coins->SpawnCoins(_startUI->transform, static_cast<int>(amount), _targetCoinUI->transform, 1.25f);
    else if (auto user = UserData::I())
        user->AddCash(static_cast<int>(amount), true);
}

void WinMenu::OnHomeButtonClicked()
{
    if (_arrow)
        _arrow->Pause();
    SetButtons(false);
    Pay();
    Tweens::Sequence(*this).AppendInterval(3).AppendCallback([this] { Leave(true); });
}

void WinMenu::OnClaim()
{
    if (_claimButton)
        _claimButton->SetInteractable(false);
    Pay();
    Tweens::Sequence(*this).AppendInterval(3).AppendCallback([this] { Leave(_canShowInter); });
}

void WinMenu::Leave(bool considerInterstitial)
{
    auto* views = UIManager::I().Get();
    // While the island event runs it takes over the exit: the battle is unloaded, this menu is
    // swapped for the island's, and no interstitial is considered.
    if (UserData::GetIslandQuestStatus() == 1)
    {
        UserData::ShowIsland = true;
        UnloadBattle();
        if (views)
        {
            views->Close(this, true);
            views->Open("IslandQuestMenu");
        }
        if (auto flow = MainManager::I())
            flow->ShowIsland();
        return;
    }
    if (auto flow = MainManager::I())
    {
        // The callback runs later, when the menu may be gone, so it holds a Ref and tests it
        // instead of relying on this.
        Ref<WinMenu> self(this);
        flow->StartRoutine(MainManager::CRBackToHome([self] {
            if (self)
                if (auto views = UIManager::I())
                    views->Close(self.Get(), true);
        }));
    }
    if (considerInterstitial)
        ApplyInterstitialRule();
}
}
