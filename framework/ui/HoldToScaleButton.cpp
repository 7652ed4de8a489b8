/*
 * Switches the target between its rest scale and the held scale as pointer events arrive, with
 * _onHold deciding whether leaving and re-entering count.
 */
#include "framework/ui/HoldToScaleButton.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Marrowkit
{
void HoldToScaleButton::OnCreate()
{
    if (!_scaleTarget)
        _scaleTarget = &Transform();
    // Read once, so a rest scale changed after creation is overwritten at the next release.
    _baseScale = _scaleTarget->LocalScale();
    _button = GetComponent<Engine::Button>();
}

void HoldToScaleButton::OnPointerDown(Engine::PointerEventData&)
{
    _onHold = _button && _button->Interactable();
    if (_onHold)
        _scaleTarget->SetLocalScale(_scaleValue);
}

void HoldToScaleButton::OnPointerExit(Engine::PointerEventData&)
{
    if (_onHold)
        _scaleTarget->SetLocalScale(_baseScale);
}

void HoldToScaleButton::OnPointerEnter(Engine::PointerEventData&)
{
    if (_onHold)
        _scaleTarget->SetLocalScale(_scaleValue);
}

void HoldToScaleButton::OnPointerUp(Engine::PointerEventData&)
{
    _onHold = false;
    _scaleTarget->SetLocalScale(_baseScale);
}

void HoldToScaleButton::OnDisable()
{
    _onHold = false;
    // The target is null until OnCreate has run, unless the template set one.
    if (_scaleTarget)
        _scaleTarget->SetLocalScale(_baseScale);
}
}
