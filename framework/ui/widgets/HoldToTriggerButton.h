// Makes a button repeat while it is held: every hold time (0.15 s unless set) its click handlers run
// again, beside the button's own click on release. A button that cannot be used when pressed never
// repeats. The button sits on the same object; one is added when there is none.
#pragma once

#include "engine/ui/Button.h"

namespace Marrowkit
{
class HoldToTriggerButton : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler
{
public:
    // Set by the template: seconds of game time.
    float _holdDuration = 0.15f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Button> _button;
    bool _onHold = false;
    float _holdingTime = 0;
};
}
