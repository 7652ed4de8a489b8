// A control that does something when tapped: onClick is raised when a press is released over it
// without having turned into a drag, while it is interactable. Listeners tied to an owner are
// dropped with it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine
{
class Button : public Selectable, public IPointerClickHandler
{
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};
}
