// A press that tells a short tap from a long hold: released within the hold time it is a click;
// held longer, it raises the hold event once, while still held, and its release then says nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Marrowkit
{
class HoldClickableButton : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler
{
public:
    // Set by the template: seconds of game time.
    float _holdDuration = 0;

    Engine::Event<> OnClicked;
    Engine::Event<> OnHoldClicked;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void ToggleHoldingButton(bool isPointerDown);
    // Each frame while held: counts the hold and raises the hold event once it is long enough.
    // With `isPointerUp` it raises the click instead, and the hold goes on.
    void ManageButtonInteraction(bool isPointerUp = false);
    void Click();
    void HoldClick();

protected:
    void OnFrame() override;

private:
    bool _isHoldingButton = false;
    float _elapsedTime = 0;
};
}
