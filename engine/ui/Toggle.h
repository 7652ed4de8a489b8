// A switch that flips with each tap; its graphic (a tick, a lit lamp) shows only while it is on.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Ref<Engine::Graphic> Graphic() const { return _graphic; }
    void SetGraphic(Ref<Engine::Graphic> graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic() const;

    bool _isOn = false;
    Ref<Engine::Graphic> _graphic;
};
}
