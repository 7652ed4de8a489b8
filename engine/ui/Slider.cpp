/*
 * Keeps one value within its limits and mirrors it in the anchors of the fill and the handle.
 * Every change of the value goes through Set, which clamps it, drops it if equal, redraws and then
 * notifies; a drag gets there through UpdateDrag, which turns the pointer's place into a fraction
 * of the track. Setters for limits, direction and rectangles redraw by themselves, as the picture
 * can change while the value does not.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    // Set returns early if the value still fits, yet its place moves: 5 in 0 to 10 sits at 0.5,
    // but at 0.375 once the minimum is 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> rect)
{
    _fillRect = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect)
{
    _handleRect = std::move(rect);
    UpdateVisuals();
}

int Slider::Axis() const
{
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const
{
    // The limits are set one at a time and may be crossed, and std::clamp needs the lower one
    // first.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const
{
    if (_maxValue == _minValue)
        return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify)
{
    float clamped = Clamped(value);
    // Also ends the loop when a listener sets the same value again.
    if (clamped == _value)
        return;
    _value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::OnEnable()
{
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable())
        return;
    _offset = Vector2(0);
    Vector2 onHandle;
    Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    if (_handleRect && RectTransformUtility::RectangleContainsScreenPoint(*_handleRect, pressed) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*_handleRect, pressed, onHandle))
        _offset = onHandle;
    else
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsInteractable())
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The value runs along the rectangle that the handle (or else the fill) moves in.
    RectTransform* area = nullptr;
    if (_handleRect)
        area = _handleRect->ParentRect();
    if (!area && _fillRect)
        area = _fillRect->ParentRect();
    if (!area)
        return;
    auto rect = area->Rect();
    int axis = Axis();
    float length = rect.Size()[axis];
    Vector2 local;
    if (length <= 0 || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    // With a track of 200, a finger 108 from its low end and a grip 8 past the handle's pivot,
    // this gives 100 / 200 = 0.5.
    float along = std::clamp((local - rect.Min() - _offset)[axis] / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::UpdateVisuals()
{
    float value = NormalizedValue();
    int axis = Axis();
    if (auto fill = _fillRect.Get())
    {
        Vector2 low{0}, high{1};
        auto image = fill->GetComponent<Image>();
        // A filled image shows the value itself and keeps the whole track; narrowing its anchors
        // too would apply the value twice.
        if (image && image->Type() == ImageType::Filled)
            image->SetFillAmount(value);
        else if (Reversed())
            low[axis] = 1 - value;
        else
            high[axis] = value;
        fill->SetAnchors(low, high);
    }
    if (auto handle = _handleRect.Get())
    {
        Vector2 low{0}, high{1};
        // Equal anchors leave the handle's length to its sizeDelta. A value of 0.3 puts it at 0.3,
        // or at 0.7 when reversed.
        low[axis] = high[axis] = Reversed() ? 1 - value : value;
        handle->SetAnchors(low, high);
    }
}
}
