/*
 * Shows one mission's stored progress and claim, and pays its coins once the controller accepts
 * the claim. UpdateData picks the look and the place in the list, then has the controller check
 * its notification mark; OnClaim ends by running it again.
 */
#include "game/meta/missions/MissionItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Shown.h"
#include "game/meta/CoinFx.h"
#include "game/meta/missions/MIssionController.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvane
{
void MissionItem::OnCreate()
{
    if (CollectBtn)
        CollectBtn->onClick.Subscribe(this, [this] { OnClaim(); });
}

void MissionItem::OnEnable()
{
    UpdateData();
}

void MissionItem::UpdateData()
{
    // An item enabled before the controller has given it a mission has no key and stays as it is.
    if (Key.empty())
        return;
    const int count = MIssionController::Progress(Key);
    // Keeps the division below from dividing by zero when a row's target is 0.
    const int target = std::max(Target, 1);
    if (NameLbl)
        NameLbl->SetText(Name);
    auto progress = [this](int value, float fill) {
        if (ProgressLbl)
            ProgressLbl->SetText(fmt::format("{}/{}", value, Target));
        if (ProgressBar)
            ProgressBar->SetValue(fill);
    };
    // A count of 3 with target 10 fills 0.3 of the bar. A count of 12 is first written as "12/10",
    // then the reached or claimed branch replaces it with "10/10" and a full bar.
    progress(count, static_cast<float>(count) / static_cast<float>(target));
    if (MIssionController::Claimed(Key))
    {
        Show(Collected, true);
        Show(Available, false);
        Show(Unavailable, false);
        progress(Target, 1);
        Owner().SetAsLastSibling();
    }
    else if (count < Target)
    {
        Show(Collected, false);
        Show(Available, false);
        Show(Unavailable, true);
    }
    else
    {
        Show(Collected, false);
        Show(Available, true);
        Show(Unavailable, false);
        progress(Target, 1);
        Owner().SetAsFirstSibling();
    }
    if (auto controller = Controller ? Controller : MIssionController::Existing())
        controller->CheckForNotification();
}

void MissionItem::OnClaim()
{
    auto controller = Controller ? Controller : MIssionController::Existing();
    if (!controller || !controller->Collect(CoinUI.Get(), Key))
        return;
    auto coins = CoinFx::Instance();
    // The reward takes one of two ways: the coin flight is given the amount, or the cash is added
    // directly when the flight or one of its end points is missing.
    if (coins && CoinUI && targetTransform)
        coins->SpawnCoins(CoinUI->transform, Reward, targetTransform->transform, 1);
    else if (auto user = UserData::I())
        user->AddCash(Reward, true);
    UpdateData();
}
}
