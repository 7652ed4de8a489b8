// An on-screen stick: a round background with a handle that follows the finger within the
// background's radius and reports the input as a 2D vector, each axis from -1 to 1. Input at or
// inside the dead zone reads zero; beyond the edge it reads a unit vector. It may keep to one axis,
// snap each axis to -1, 0 or 1 by the stick's direction, and hide its pictures while still
// working. It must sit inside a canvas; a floating stick (FloatingJoystick) shows itself where
// the finger comes down.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Marrowkit
{
class Joystick : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler
{
public:
    enum class EAxisOptions
    {
        Both = 0,
        Horizontal = 1,
        Vertical = 2,
    };

    // Set by the template.
    Engine::Ref<Engine::RectTransform> _background;
    // A child of the background.
    Engine::Ref<Engine::RectTransform> _handle;
    // How far the handle travels, as a share of the background's radius.
    float _handleRange = 1;
    float _deadZone = 0;
    EAxisOptions _axisOption = EAxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    bool _hideVisual = false;

    float Horizontal() const;
    float Vertical() const;
    Engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return _handleRange; }
    // Stores the absolute value.
    void SetHandleRange(float value);
    float DeadZone() const { return _deadZone; }
    // Stores the absolute value.
    void SetDeadZone(float value);
    EAxisOptions AxisOption() const { return _axisOption; }
    void SetAxisOption(EAxisOptions value) { _axisOption = value; }
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool value) { _snapX = value; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool value) { _snapY = value; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnStart() override;
    // Keeps the input, makes it a unit vector beyond the edge, or zero inside the dead zone.
    virtual void HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2 radius,
                             Engine::Ref<Engine::Camera> cam);
    void FormatInput();
    float SnapFloat(float value, EAxisOptions snapAxis) const;
    // A screen point in the stick's own rectangle, measured the way the background is anchored
    // in it; (0, 0) when the point cannot be placed.
    Engine::Vector2 ScreenPointToAnchoredPosition(Engine::Vector2 screenPosition) const;

    Engine::Vector2 _input{0};
    Engine::Ref<Engine::RectTransform> _baseRect;
    Engine::Ref<Engine::Canvas> _canvas;
    // The canvas's camera when it draws through one.
    Engine::Ref<Engine::Camera> _cam;
};

class FloatingJoystick : public Joystick
{
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void OnStart() override;
};
}
