/*
 * Runs the button's click handlers from a timer that a press resets and that stands still while
 * the button is not interactable.
 */
#include "framework/ui/widgets/HoldToTriggerButton.h"

#include "engine/core/Time.h"

namespace Marrowkit
{
void HoldToTriggerButton::OnCreate()
{
    _button = GetComponent<Engine::Button>();
    if (!_button)
        _button = Engine::Ref<Engine::Button>(&Owner().AddComponent<Engine::Button>());
}

void HoldToTriggerButton::OnPointerDown(Engine::PointerEventData&)
{
    _holdingTime = 0;
    _onHold = _button->IsInteractable();
}

void HoldToTriggerButton::OnPointerUp(Engine::PointerEventData&)
{
    _onHold = false;
}

void HoldToTriggerButton::OnFrame()
{
    if (!_onHold || !_button || !_button->IsInteractable())
        return;
    _holdingTime += Engine::Time::DeltaTime();
    if (_holdingTime >= _holdDuration)
    {
        // Keeps the overshoot: with 0.15, a total of 0.16 leaves 0.01 towards the next repeat.
        _holdingTime -= _holdDuration;
        _button->onClick();
    }
}
}
