// Passes a control's pointer down, up and click on to whoever listens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

// Listeners get the event data by reference, the same object the handler was given, so what one
// changes in it others can see. The class stands outside any namespace, so its name has to stay
// unique across the program.
class InteractableButton : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler
{
public:
    Engine::Event<Engine::PointerEventData&> onPointerDown;
    Engine::Event<Engine::PointerEventData&> onPointerUp;
    Engine::Event<Engine::PointerEventData&> onPointerClick;

    void OnPointerDown(Engine::PointerEventData& eventData) override { onPointerDown.Invoke(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
    void OnPointerClick(Engine::PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }
};
