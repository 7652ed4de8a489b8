/*
 * Turns the controller's current day and its claimed-today flag into the look of one day cell, and
 * passes a press back as a claim. No claim state is kept here: UpdateValue reads it from the
 * controller on enable and again after OnClaim, so the cell changes as soon as the claim is made.
 */
#include "game/meta/login/DailyBonusItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Shown.h"
#include "game/meta/login/DailyBonusController.h"
#include "game/profile/MissionCounters.h"

#include <fmt/format.h>

namespace Korvane
{
namespace
{
constexpr int LastDay = DailyBonusController::MaxDays - 1;
}

void DailyBonusItem::OnCreate()
{
    _controller = Owner().GetComponentInParent<DailyBonusController>();
    _btn = Owner().GetComponent<Engine::Button>();
    if (_btn)
        _btn->onClick.Subscribe(this, [this] { OnClaim(); });
}

void DailyBonusItem::OnEnable()
{
    UpdateValue();
    if (Index != LastDay && ValueLable)
        ValueLable->SetText(fmt::format("{}", Value));
}

void DailyBonusItem::OnClaim()
{
    if (!_controller)
        return;
    _controller->ClaimReward(Value, &Owner());
    MissionCounters::Bump(MissionCounters::LoginBonusClaimed);
    UpdateValue();
}

void DailyBonusItem::UpdateValue()
{
    if (!_controller)
        return;
    const int day = _controller->CurrentDayIndex();
    const bool claimable = Index == day && !_controller->HasClaimedToday();
    // With day 3 current and already claimed, cell 3 counts as past like cells 0 to 2, and cell 4
    // is still ahead. Before the claim, cell 3 is neither and gets the focus frame.
    const bool past = Index < day || (Index == day && !claimable);
    const bool ahead = Index > day;
    Show(FocusFrame, claimable);
    Show(ClearFrame, past);
    if (IconGroup)
        IconGroup->SetAlpha(past ? 0.25f : 1.0f);
    if (_btn)
        _btn->SetInteractable(claimable);
    Show(Icon, !ahead);
    Show(Unlocked, ahead);
    if (ValueLable && ValueLable->Owner().Parent())
        ValueLable->Owner().Parent()->SetActive(!ahead);
}
}
