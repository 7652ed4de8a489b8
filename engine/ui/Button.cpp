/*
 * Passes pointer clicks on to listeners while active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine
{
void Button::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}
}
