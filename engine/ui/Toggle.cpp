/*
 * Every change of the value goes through Set, which updates the graphic before it tells listeners;
 * setting the value it already has does neither.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine
{
void Toggle::SetIsOn(bool value)
{
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    Set(value, false);
}

void Toggle::SetGraphic(Ref<Engine::Graphic> graphic)
{
    _graphic = std::move(graphic);
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable()
{
    // Brings the graphic in line with _isOn, which starts false, so an untouched toggle hides it.
    ShowGraphic();
}

void Toggle::Set(bool value, bool notify)
{
    if (_isOn == value)
        return;
    _isOn = value;
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() const
{
    if (auto graphic = _graphic.Get())
        graphic->SetEnabled(_isOn);
}
}
