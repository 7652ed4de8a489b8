/*
 * A shared flag marks a press that is still undecided: the press sets it and restarts the timer,
 * frames add to the timer, and the release or the expired hold clears it.
 */
#include "framework/ui/widgets/HoldClickableButton.h"

#include "engine/core/Time.h"

namespace Marrowkit
{
void HoldClickableButton::OnPointerDown(Engine::PointerEventData&)
{
    ToggleHoldingButton(true);
}

void HoldClickableButton::OnPointerUp(Engine::PointerEventData&)
{
    if (_isHoldingButton)
        Click();
    _isHoldingButton = false;
}

void HoldClickableButton::OnFrame()
{
    ManageButtonInteraction(false);
}

void HoldClickableButton::ToggleHoldingButton(bool isPointerDown)
{
    _isHoldingButton = isPointerDown;
    if (isPointerDown)
        _elapsedTime = 0;
}

void HoldClickableButton::ManageButtonInteraction(bool isPointerUp)
{
    if (!_isHoldingButton)
        return;
    if (isPointerUp)
    {
        Click();
        return;
    }
    _elapsedTime += Engine::Time::DeltaTime();
    if (_elapsedTime > _holdDuration)
        HoldClick();
}

void HoldClickableButton::Click()
{
    OnClicked();
}

void HoldClickableButton::HoldClick()
{
    // Cleared before the event goes out, so later frames and the release find nothing left to do.
    _isHoldingButton = false;
    OnHoldClicked();
}
}
