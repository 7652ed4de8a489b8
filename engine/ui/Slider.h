// A value between a minimum and a maximum, shown by a fill rectangle that grows from one end and a
// handle that sits at the value; pressing or dragging anywhere on it sets the value under the
// finger. Health bars and upgrade levels set the value from code and never take a press.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine
{
enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    Event<float> onValueChanged;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    Ref<RectTransform> FillRect() const { return _fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    Ref<RectTransform> HandleRect() const { return _handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    int Axis() const;
    bool Reversed() const;
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    // Where on the handle the finger took it, so that the handle does not jump under it.
    Vector2 _offset{0};
};
}
