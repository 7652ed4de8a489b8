// A button that grows while it is held: pressing it sets its target to a fixed scale, leaving it
// shrinks the target back while the hold goes on, coming back grows it again, and letting go (or
// disabling the component) ends the hold at the rest scale. A button that is not interactable
// neither grows nor counts as held.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "framework/Prelude.h"

namespace Engine
{
class Button;
class Transform;
}

namespace Marrowkit
{
class HoldToScaleButton : public Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerExitHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IPointerEnterHandler
{
public:
    // Set by the template: the scale while held (absolute, not a factor of the rest scale), and
    // what is scaled, the button's own transform when unset.
    Vector3 _scaleValue{1.2f, 1.2f, 1.2f};
    Engine::Transform* _scaleTarget = nullptr;

    bool OnHold() const { return _onHold; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Vector3 _baseScale{1, 1, 1};
    bool _onHold = false;
    Ref<Engine::Button> _button;
};
}
