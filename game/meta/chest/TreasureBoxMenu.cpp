/*
 * Sells and reveals chests. A ticket or a rewarded video leads to StartReveal, which runs
 * ShowAnim: it rolls the contents, presents them one at a time and hands over to ShowReward for
 * the summary and the payout. _owing marks a chest that is paid for but not yet granted, _rolled
 * says its contents are fixed, and _addedCoin says the coin flight has taken over the coins. Grant
 * settles the debt from these flags, so skipping, closing the screen or quitting can call it at
 * any stage of the reveal.
 */
#include "game/meta/chest/TreasureBoxMenu.h"

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIManager.h"
#include "game/Shown.h"
#include "game/meta/CoinFx.h"
#include "game/meta/EventCountdown.h"
#include "game/meta/chest/ChestWidgets.h"
#include "game/profile/AdsController.h"
#include "game/profile/GAController.h"
#include "game/profile/UserData.h"

namespace Korvane
{
namespace
{
constexpr const char* OpeningClip = "Take 001";
constexpr float ScaleTime = 0.25f;

// An empty Ref is ignored, which lets the reveal pass on missing template parts or reward slots
// without checking them.
template <class T>
void ScaleTo(const Ref<T>& item, float to)
{
    if (item)
        Tweens::Scale(item->Transform(), to, ScaleTime);
}

template <class T>
void ScaleNow(const Ref<T>& item, float to)
{
    if (!item)
        return;
    // A tween still running would go on writing its own scale over the one set here, so it is
    // ended first.
    Tweens::Kill(item->Transform());
    item->Transform().SetLocalScale(Vector3(to));
}

bool Same(Engine::DateTime x, Engine::DateTime y)
{
    return x.Date() == y.Date();
}
}

bool TreasureBoxMenu::CanOpenChest(ChestType kind) const
{
    return ChestRules::CanOpen(kind, GetChestData(kind), Engine::DateTime::UtcNow(), cooldown);
}

Engine::TimeSpan TreasureBoxMenu::GetRemainingCooldown(ChestType kind) const
{
    return ChestRules::RemainingCooldown(GetChestData(kind), Engine::DateTime::UtcNow(), cooldown);
}

const ChestData& TreasureBoxMenu::GetChestData(ChestType kind) const
{
    return kind == ChestType::Premium ? premiumChest : normalChest;
}

// Records a video opening only; the contents come from StartReveal. Ticket claims do not pass
// through here and so start no cooldown and use up none of the daily count.
void TreasureBoxMenu::OpenChest(ChestType kind)
{
    if (!CanOpenChest(kind))
        return;
    auto& data = kind == ChestType::Premium ? premiumChest : normalChest;
    data.lastOpenTime = Engine::DateTime::UtcNow();
    if (kind == ChestType::Premium)
        ++data.dailyOpenCount;
    SaveData();
}

void TreasureBoxMenu::LoadData()
{
    if (auto user = UserData::I())
    {
        normalChest = user->GetChestDate(ChestType::Normal);
        premiumChest = user->GetChestDate(ChestType::Premium);
        lastResetDate = user->GetResetDay();
    }
    CheckDailyReset();
}

void TreasureBoxMenu::SaveData()
{
    if (auto user = UserData::I())
        user->SaveChestData(normalChest, premiumChest, lastResetDate);
}

// Compares calendar days in UTC, not a span of 24 hours: 23:59 and 00:01 are two days. The result
// stays in memory until SaveData next runs; if the screen closes before that, the next LoadData
// simply arrives at the same reset again.
void TreasureBoxMenu::CheckDailyReset()
{
    const auto now = Engine::DateTime::UtcNow();
    if (Same(lastResetDate, now))
        return;
    premiumChest.dailyOpenCount = 0;
    lastResetDate = now.Date();
}

void TreasureBoxMenu::OnCreate()
{
    // Both the buttons and the countdown text follow this value. The home screen's
    // TreasureBoxButton has one of its own, which does not change with it.
    cooldown = Engine::TimeSpan::FromHours(2);
    for (auto& button : InfoBtn)
        if (button)
            button->onClick.Subscribe(this, [this] { Show(InfoPopup, true); });
    for (auto& button : CloseInfoBtn)
        if (button)
            button->onClick.Subscribe(this, [this] { Show(InfoPopup, false); });
    // The tab number is captured by value, as each handler outlives this call.
    auto wireTab = [this](std::vector<Ref<Engine::Button>>& buttons, int tab) {
        for (auto& button : buttons)
            if (button)
                button->onClick.Subscribe(this, [this, tab] { ShowTab(tab); });
    };
    wireTab(TabA, 0);
    wireTab(TabB, 1);
    wireTab(TabC, 2);
    Show(HeaderA, true);
    Show(ListA, true);
    Show(HeaderB, false);
    Show(ListB, false);
    // The quit's save runs after this event: a chest still being revealed pays out first.
    World::Current().OnAboutToQuit.Subscribe(this, [this] { Grant(); });
}

void TreasureBoxMenu::OnStart()
{
    auto wire = [this](const Ref<Engine::Button>& button, void (TreasureBoxMenu::*handler)()) {
        if (button)
            button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
    };
    wire(GemBtn, &TreasureBoxMenu::OnClaimStandard);
    wire(Gem2Btn, &TreasureBoxMenu::OnClaimPremium);
    wire(VideoBtn, &TreasureBoxMenu::OnClaimStandardVideo);
    wire(Video2Btn, &TreasureBoxMenu::OnClaimPremiumVideo);
    wire(SkipButton, &TreasureBoxMenu::OnSkip);
    if (HomeBtn)
        HomeBtn->onClick.Subscribe(this, [this] {
            if (auto views = UIManager::I())
            {
                views->Close(this, true);
                views->Open("HomeMenu");
            }
        });
    // Undoes the group swap made by ShowAnim, which brings the chest choice back.
    if (ContinueBtn)
        ContinueBtn->onClick.Subscribe(this, [this] {
            Show(Group2, false);
            Show(Group1, true);
        });
}

void TreasureBoxMenu::OnEnable()
{
    LoadData();
    // The root canvas belongs to UIManager and not to this screen, so OnDisable has to switch it
    // back to overlay for the views that follow.
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    // These are the conditions under which RefreshKind shows the normal ticket button, plus the
    // tutorial step; without them the pointer would lead to a hidden button. LoadData must have
    // run for CanOpenChest to judge current data.
    auto user = UserData::I();
    const bool pointer =
        UserData::GetTutorialGacha() == 1 && user && user->NormalTicket() >= 1 && CanOpenChest(ChestType::Normal);
    Show(Tutorial, pointer);
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Register(this, UpdateType::Update);
}

void TreasureBoxMenu::OnDisable()
{
    // However the screen goes, a chest already paid for is not lost.
    Grant();
    if (auto views = UIManager::I())
        views->RootCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    if (auto dispatcher = UpdateManager::Instance())
        dispatcher->Unregister(this);
}

void TreasureBoxMenu::OnDestroy()
{
    World::Current().OnAboutToQuit.Unsubscribe(this);
    BaseUIView::OnDestroy();
}

// The ticket count is not tested here: the method relies on RefreshKind offering the button only
// while at least one ticket is left. The tutorial step moves from 1 to 2 on the first claim made
// with the pointer showing, so it does not come back.
void TreasureBoxMenu::OnClaimStandard()
{
    if (auto user = UserData::I())
        user->SetNormalTicket(user->NormalTicket() - 1);
    StartReveal(ChestType::Normal);
    if (Tutorial && Tutorial->ActiveSelf())
    {
        Tutorial->SetActive(false);
        UserData::SetTutorialGacha(2);
    }
}

void TreasureBoxMenu::OnClaimPremium()
{
    if (auto user = UserData::I())
        user->SetPremiumTicket(user->PremiumTicket() - 1);
    StartReveal(ChestType::Premium);
}

void TreasureBoxMenu::OnClaimStandardVideo()
{
    if (auto ads = AdsController::I())
        ads->ShowVideoAds(
            [this](bool rewarded) {
                if (!rewarded)
                    return;
                // The opening is recorded and saved before the reveal, so the cooldown already
                // runs while the animation plays.
                OpenChest(ChestType::Normal);
                StartReveal(ChestType::Normal);
            },
            this);
}

void TreasureBoxMenu::OnClaimPremiumVideo()
{
    if (auto ads = AdsController::I())
        ads->ShowVideoAds(
            [this](bool rewarded) {
                if (!rewarded)
                    return;
                OpenChest(ChestType::Premium);
                StartReveal(ChestType::Premium);
            },
            this);
}

// Jumps from any point of the reveal to the summary. StopReveal leaves the flags alone, so
// ShowReward still knows what is owed and whether the coins are already on their way.
void TreasureBoxMenu::OnSkip()
{
    StopReveal();
    _showReward.push_back(StartRoutine(ShowReward(this)));
}

void TreasureBoxMenu::Cheat(int kind)
{
    StartReveal(kind == 0 ? ChestType::Normal : ChestType::Premium);
}

RewardType TreasureBoxMenu::RandomReward()
{
    return ChestRules::RandomReward(Engine::Rng());
}

std::string TreasureBoxMenu::GetLocalizeText()
{
    return EventCountdown::Prefix();
}

void TreasureBoxMenu::OnUpdate()
{
    RefreshKind(ChestType::Normal);
    RefreshKind(ChestType::Premium);
    // The 2 in this text stands for ChestRules::PREMIUM_DAILY_LIMIT and has to be changed along
    // with it.
    const auto count = fmt::format("{}/2", premiumChest.dailyOpenCount);
    for (auto& label : VideoCountLbl)
        if (label)
            label->SetText(count);
}

void TreasureBoxMenu::RefreshKind(ChestType kind)
{
    const bool premium = kind == ChestType::Premium;
    auto& countdown = premium ? Countdown2Lbl : CountdownLbl;
    const auto remaining = GetRemainingCooldown(kind);
    if (countdown)
    {
        // With 1 hour, 5 minutes and 9 seconds left the label reads 01:05:09 after the prefix. A
        // premium chest that has used up its daily count can show no countdown and still be
        // closed.
        const bool counting = remaining > Engine::TimeSpan::Zero();
        countdown->Owner().SetActive(counting);
        if (counting)
            countdown->SetText(fmt::format("{}{:02}:{:02}:{:02}", GetLocalizeText(), remaining.Hours(),
                                           remaining.Minutes(), remaining.Seconds()));
    }
    // Tickets are bound by the same cooldown and daily limit as videos, so a chest on cooldown
    // shows both inactive twins however many tickets there are. One button of each pair is visible
    // at a time.
    const bool open = CanOpenChest(kind);
    auto user = UserData::I();
    const int tickets = !user ? 0 : premium ? user->PremiumTicket() : user->NormalTicket();
    ShowOwner(premium ? Gem2Btn : GemBtn, open && tickets > 0);
    ShowOwner(premium ? Gem2InActiveBtn : GemInActiveBtn, !(open && tickets > 0));
    ShowOwner(premium ? Video2Btn : VideoBtn, open);
    ShowOwner(premium ? Video2InActiveBtn : VideoInActiveBtn, !open);
}

// Grant has to see the old _rewardType and flags, so they are replaced only after it. The old
// routines are stopped before the new one starts, because all of them work on the same fields and
// widgets.
void TreasureBoxMenu::StartReveal(ChestType kind)
{
    // A reveal still under way pays out before the next begins.
    Grant();
    StopReveal();
    _rewardType = kind;
    _owing = true;
    _rolled = false;
    _addedCoin = false;
    _showAnim.push_back(StartRoutine(ShowAnim(this)));
}

void TreasureBoxMenu::StopReveal()
{
    for (auto handle : _showAnim)
        StopRoutine(handle);
    for (auto handle : _showReward)
        StopRoutine(handle);
    _showAnim.clear();
    _showReward.clear();
}

// Fixes the contents in the fields that Grant later pays from, and writes the same values to the
// reveal items (Rewards) and the summary items (Rewards2). Each call replaces the previous
// contents.
void TreasureBoxMenu::RollContents()
{
    const auto roll = ChestRules::RollChest(_rewardType, Engine::Rng());
    coin = roll.coin;
    typeA = roll.typeA;
    a = roll.a;
    typeB = roll.typeB;
    b = roll.b;
    _rolled = true;
    const auto coins = std::to_string(coin);
    for (auto* label : {CoinLbl.Get(), CoinLbl2.Get()})
        if (label)
            label->SetText(coins);
    // Slot 0 of both lists is the coin item, whose amount goes through the two coin labels, so the
    // items start at slot 1.
    auto init = [](std::vector<Ref<ChestRewardItem>>& items, std::size_t at, RewardType type, int value) {
        if (at < items.size() && items[at])
            items[at]->Init(type, value);
    };
    init(Rewards, 1, typeA, a);
    init(Rewards, 2, typeB, b);
    init(Rewards2, 1, typeA, a);
    init(Rewards2, 2, typeB, b);
}

// Pays what the current chest still owes. _owing is cleared at the start, so the later calls from
// ShowReward, OnDisable or the quit handler do nothing. A chest interrupted before its roll is
// rolled here, so the player still gets full contents.
void TreasureBoxMenu::Grant()
{
    if (!_owing)
        return;
    _owing = false;
    if (!_rolled)
        RollContents();
    auto user = UserData::I();
    if (!user)
        return;
    // False here means that no coin flight was started, because the reveal was cut short or CoinFx
    // was not there; the coins are then added directly.
    if (!_addedCoin)
    {
        _addedCoin = true;
        user->AddCash(coin, true);
    }
    // The items are paid one after the other and the stock is read afresh for each, so two Triple
    // items of 2 add up to 4.
    for (auto [type, amount] : {std::pair{typeA, a}, std::pair{typeB, b}})
        switch (type)
        {
        case RewardType::Gem:
            user->AddGem(amount, true);
            break;
        case RewardType::Triple:
            user->SetTripleAmmo(user->TripleAmmo() + amount);
            break;
        case RewardType::Homing:
            user->SetHomingAmmo(user->HomingAmmo() + amount);
            break;
        case RewardType::Guided:
            user->SetGuidedAmmo(user->GuidedAmmo() + amount);
            break;
        }
}

void TreasureBoxMenu::ShowTab(int tab)
{
    Show(HeaderA, tab == 0);
    Show(ListA, tab == 0);
    Show(HeaderB, tab == 1);
    Show(ListB, tab == 1);
    Show(HeaderC, tab == 2);
    Show(ListC, tab == 2);
}

// The reveal on a timeline: the contents are rolled at 1 second, the coins fly at 1.5, the items
// appear at 2.75 and 4.25, and the summary starts at 5.75. self is a raw pointer used again after
// every wait, so the menu has to live as long as the routine.
Routine TreasureBoxMenu::ShowAnim(TreasureBoxMenu* self)
{
    const bool premium = self->_rewardType == ChestType::Premium;
    if (self->Skin.size() >= 2)
        for (auto& renderer : self->Box)
            if (renderer)
                renderer->material = self->Skin[premium ? 1 : 0];
    if (auto user = UserData::I())
    {
        const int times = (premium ? user->GA_Premium() : user->GA_Standard()) + 1;
        premium ? user->SetGA_Premium(times) : user->SetGA_Standard(times);
        const char* kind = premium ? "GachaPremium" : "GachaStanderd";
        GAController::Instance()->Report(fmt::format("RewardButton:Clicked:{}:Times_{}", kind, times));
        GAController::Instance()->Report(fmt::format("RewardButton:Clicked:{}:Stage_{}", kind, user->LevelIndex() + 1));
    }

    Show(self->Group2, true);
    Show(self->Group1, false);
    if (self->Anim)
    {
        self->Anim->SetSpeed(OpeningClip, 2);
        self->Anim->Stop();
        self->Anim->Play(OpeningClip);
    }
    // ShowReward switches these items off at the end, so every reveal has to switch them on again.
    // At scale 0 they stay unseen until their turn.
    for (auto& item : self->Rewards)
        if (item)
        {
            ScaleNow(item, 0);
            item->Owner().SetActive(true);
        }
    for (auto& item : self->Rewards2)
        ScaleNow(item, 0);
    ScaleNow(self->ContinueBtn, 0);
    Show(self->Fx, false);
    co_await Engine::WaitSeconds(0.5f);

    Show(self->Fx, true);
    co_await Engine::WaitSeconds(0.5f);

    self->RollContents();
    self->_addedCoin = false;
    // Skipping is offered only now that the contents are rolled and there is something to show in
    // the summary.
    if (self->SkipButton)
    {
        ScaleTo(self->SkipButton, 1);
        self->SkipButton->SetInteractable(true);
    }
    auto reward = [self](std::size_t at) {
        return at < self->Rewards.size() ? self->Rewards[at] : Ref<ChestRewardItem>();
    };
    ScaleTo(reward(0), 1.5f);
    co_await Engine::WaitSeconds(0.5f);

    auto fx = CoinFx::Instance();
    if (fx && reward(0) && self->TargetCoinUI)
    {
        // Set before the flight starts, so that a Grant called while the coins are in the air pays
        // only the two items.
        self->_addedCoin = true;
        fx->SpawnCoins(reward(0)->Transform(), self->coin, self->TargetCoinUI->transform, 1.25f);
    }
    co_await Engine::WaitSeconds(1);

    // The 0.25 second waits match ScaleTime: one item has shrunk away before the next one grows.
    ScaleTo(reward(0), 0);
    co_await Engine::WaitSeconds(0.25f);
    ScaleTo(reward(1), 1.5f);
    co_await Engine::WaitSeconds(1.25f);
    ScaleTo(reward(1), 0);
    co_await Engine::WaitSeconds(0.25f);
    ScaleTo(reward(2), 1.5f);
    co_await Engine::WaitSeconds(1.25f);

    ScaleTo(reward(2), 0);
    if (self->SkipButton)
    {
        self->SkipButton->SetInteractable(false);
        ScaleTo(self->SkipButton, 0);
    }
    co_await Engine::WaitSeconds(0.25f);
    self->_showReward.push_back(self->StartRoutine(ShowReward(self)));
}

Routine TreasureBoxMenu::ShowReward(TreasureBoxMenu* self)
{
    // Normally ShowAnim has rolled already; this covers a summary reached without it. Once the
    // chest is paid out, nothing is rolled again.
    if (self->_owing && !self->_rolled)
        self->RollContents();
    if (self->SkipButton)
    {
        self->SkipButton->SetInteractable(false);
        ScaleTo(self->SkipButton, 0);
    }
    // After a skip an item may be halfway through its scaling, so the tweens are ended and the
    // items hidden at once before the summary grows in.
    for (auto& item : self->Rewards)
        if (item)
        {
            ScaleNow(item, 0);
            item->Owner().SetActive(false);
        }
    for (auto& item : self->Rewards2)
        ScaleTo(item, 1);
    co_await Engine::WaitSeconds(0.5f);

    // No wait separates these two calls, so the chest is paid out in the same step in which the
    // continue button starts to appear. If the screen closes during the half second before,
    // OnDisable pays instead.
    ScaleTo(self->ContinueBtn, 1);
    self->Grant();
}
}
