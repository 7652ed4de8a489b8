/*
 * Sells or gives single lives up to five and keeps the popup's labels current. Enabling it picks
 * one of two contents by the lives count and starts the updates that refresh both labels;
 * disabling it stops them. Coins are spent at once, while video rewards arrive later through a
 * callback.
 */
#include "game/meta/lives/LivesPopupController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/profile/AdsController.h"
#include "game/profile/UserData.h"

#include <functional>

namespace Korvane
{
namespace
{
void Wire(const Ref<Engine::Button>& button, Component* owner, std::function<void()> handler)
{
    if (button)
        button->onClick.Subscribe(owner, std::move(handler));
}
}

void LivesPopupController::OnCreate()
{
    for (auto& close : CloseBtn)
        Wire(close, this, [this] { OnClose(); });
    Wire(VideoBtn, this, [this] { OnVideoClicked(); });
    Wire(CoinButton, this, [this] { OnCoinClicked(); });
    Wire(CloseGetCoinBtn, this, [this] { OnCloseGetCoin(); });
    Wire(GetCoinBtn, this, [this] { OnGetCoin(); });
}

void LivesPopupController::ShowContent()
{
    // Five lives count as full, the same limit that the purchase and the video reward keep.
    const bool full = UserData::GetLives() > 4;
    Show(Group1, !full);
    Show(Group2, full);
    if (!full)
        if (auto ads = AdsController::I())
            ads->Report("rewarded_ad_opportunity", 0);
    if (LivesLbl)
        LivesLbl->SetText(std::to_string(UserData::GetLives()));
}

void LivesPopupController::OnEnable()
{
    ShowContent();
    if (auto updates = UpdateManager::Instance())
        updates->Register(this, UpdateType::Update);
}

void LivesPopupController::OnDisable()
{
    if (auto updates = UpdateManager::Instance())
        updates->Unregister(this);
}

void LivesPopupController::OnUpdate()
{
    const int seconds = UserData::GetLivesCountdown();
    // Minutes and seconds are padded to two digits, so 125 seconds reads 02:05.
    if (CountdownLbl)
        CountdownLbl->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    if (LivesLbl)
        LivesLbl->SetText(std::to_string(UserData::GetLives()));
    // Lives that regenerate to full while the popup is open switch it to the full content.
    if (UserData::GetLives() > 4)
        ShowContent();
}

void LivesPopupController::OnCoinClicked()
{
    auto user = UserData::I();
    if (!user)
        return;
    if (user->Cash() < LifePrice)
    {
        Show(NeedMorePopup, true);
        return;
    }
    // Tested before the coins are taken, so a tap with full lives costs nothing.
    if (UserData::GetLives() >= 5)
        return;
    user->SpendCash(LifePrice, true);
    UserData::SetLives(UserData::GetLives() + 1);
    Show(RewardPopup, true);
}

void LivesPopupController::OnVideoClicked()
{
    auto ads = AdsController::I();
    if (!ads)
        return;
    Ref<LivesPopupController> self(this);
    ads->ShowVideoAds(
        [self](bool completed) {
            // A video broken off pays nothing, and the handle is tested because the popup may be
            // gone by the time the video ends.
            if (!completed || !self)
                return;
            // The count is read afresh, since a life can regenerate during the video: 4 becomes 5,
            // but 5 stays 5.
            if (UserData::GetLives() <= 4)
                UserData::SetLives(UserData::GetLives() + 1);
            Show(self->RewardPopup, true);
        },
        this);
}

void LivesPopupController::OnGetCoin()
{
    auto ads = AdsController::I();
    if (!ads)
        return;
    Ref<LivesPopupController> self(this);
    ads->ShowVideoAds(
        [self](bool completed) {
            if (!completed || !self)
                return;
            if (auto user = UserData::I())
                user->AddCash(VideoCoins, true);
            // Leads back to the lives popup, where the 1000 coins just added cover two lives at
            // 500 each.
            Show(self->NeedMorePopup, false);
        },
        this);
}

void LivesPopupController::OnCloseGetCoin()
{
    Show(NeedMorePopup, false);
}

void LivesPopupController::OnClose()
{
    // These two settings last only until the popup is next enabled, when ShowContent chooses the
    // groups again from the lives count.
    Show(Group1, true);
    Show(Group2, false);
    Owner().SetActive(false);
}

void LivesRewardController::OnCreate()
{
    for (auto& close : CloseBtn)
        if (close)
            close->onClick.Subscribe(this, [this] { OnClose(); });
}

void LivesRewardController::OnClose()
{
    Owner().SetActive(false);
}
}
