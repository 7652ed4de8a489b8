/*
 * Works out the control's state on demand from its own switch, the canvas groups and two pointer
 * flags that the handlers set, so a change in a group shows at the next read with nothing to
 * refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine
{
bool Selectable::GroupsAllow() const
{
    return GroupState::InteractableOf(Owner());
}

bool Selectable::IsInteractable() const
{
    return _interactable && GroupsAllow();
}

Ref<Graphic> Selectable::TargetGraphic() const
{
    return _targetGraphic ? _targetGraphic : GetComponent<Graphic>();
}

SelectionState Selectable::StateGiven(bool groupsInteractable) const
{
    if (!_interactable || !groupsInteractable)
        return SelectionState::Disabled;
    return IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const
{
    Color tint = state == SelectionState::Pressed    ? _colors.pressedColor
                 : state == SelectionState::Disabled ? _colors.disabledColor
                                                     : _colors.normalColor;
    return tint * _colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&)
{
    _pointerDown = true;
    // A press counts as inside even if no enter event came first; otherwise IsPressed would stay
    // false.
    _pointerInside = true;
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
}

void Selectable::OnDisable()
{
    // A control switched off while held must not come back pressed.
    _pointerDown = false;
    _pointerInside = false;
}
}
