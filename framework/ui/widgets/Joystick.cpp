/*
 * Turns pointer positions into a stored input vector, which Horizontal and Vertical read and, if
 * asked, snap. OnDrag does the work in a fixed order: scale by the radius, drop the unused axis,
 * apply the dead zone and the edge, then move the handle. The floating stick adds only the placing
 * and showing of the background around the same calls.
 */
#include "framework/ui/widgets/Joystick.h"

#include "engine/base/Mathf.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/ImageExtension.h"

#include <cmath>

namespace Marrowkit
{
namespace
{
// Only the alpha changes; the object stays active, and OnDrag still reads the background's
// position and size.
void HidePicture(const Engine::Ref<Engine::RectTransform>& rect)
{
    if (!rect)
        return;
    if (auto image = rect->GetComponent<Engine::Image>())
        ImageExtension::SetAlpha(*image, 0);
}
}

void Joystick::SetHandleRange(float value)
{
    _handleRange = std::fabs(value);
}

void Joystick::SetDeadZone(float value)
{
    _deadZone = std::fabs(value);
}

void Joystick::OnStart()
{
    // Template values are written straight to the fields, so they pass through the setters here to
    // lose a negative sign.
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    _baseRect = GetComponent<Engine::RectTransform>();
    _canvas = GetComponentInParent<Engine::Canvas>();
    if (!_canvas)
        Engine::Log::Error("The Joystick is not placed inside a canvas");
    Engine::Vector2 centre(0.5f);
    // OnDrag takes the background's position as its centre, which holds only with the pivot in the
    // middle.
    _background->SetPivot(centre);
    _handle->SetAnchors(centre, centre);
    _handle->SetPivot(centre);
    _handle->SetAnchoredPosition(Engine::Vector2(0));
    _cam = {};
    if (_canvas && _canvas->RenderMode() == Engine::RenderMode::ScreenSpaceCamera)
        _cam = _canvas->WorldCamera().As<Engine::Camera>();
    if (_hideVisual)
    {
        HidePicture(_background);
        HidePicture(_handle);
    }
}

void Joystick::OnPointerDown(Engine::PointerEventData& eventData)
{
    OnDrag(eventData);
}

void Joystick::OnDrag(Engine::PointerEventData& eventData)
{
    // Screen canvases, through a camera or not, lay their rectangles out in pixels, so the
    // background's world position is where it is on the screen.
    Engine::Vector2 centre(_background->Transform().Position());
    Engine::Vector2 radius = _background->Rect().Size() * 0.5f;
    float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
    // The radius is in canvas units and the pointer in pixels, hence the scale: a radius of 100 at
    // scale 2 is 200 pixels, so a finger 100 pixels to the right reads 0.5.
    _input = (eventData.position - centre) / (radius * scale);
    // Done before the length is taken, so the dead zone and the edge are judged on the remaining
    // axis alone.
    FormatInput();
    float magnitude = glm::length(_input);
    Engine::Vector2 normalised = magnitude > 0.00001f ? _input / magnitude : Engine::Vector2(0);
    HandleInput(magnitude, normalised, radius, _cam);
    // Uses the input as HandleInput left it, so the handle stops at the edge and rests in the
    // middle inside the dead zone.
    _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::OnPointerUp(Engine::PointerEventData&)
{
    _input = Engine::Vector2(0);
    _handle->SetAnchoredPosition(Engine::Vector2(0));
}

void Joystick::HandleInput(float magnitude, Engine::Vector2 normalised, Engine::Vector2, Engine::Ref<Engine::Camera>)
{
    // Input past the dead zone is not rescaled: with a dead zone of 0.2, a push of 0.25 stays
    // 0.25.
    if (magnitude > _deadZone)
    {
        if (magnitude > 1)
            _input = normalised;
    }
    else
        _input = Engine::Vector2(0);
}

void Joystick::FormatInput()
{
    if (_axisOption == EAxisOptions::Horizontal)
        _input.y = 0;
    else if (_axisOption == EAxisOptions::Vertical)
        _input.x = 0;
}

float Joystick::SnapFloat(float value, EAxisOptions snapAxis) const
{
    if (value == 0)
        return value;
    float sign = value > 0 ? 1.0f : -1.0f;
    if (_axisOption != EAxisOptions::Both)
        return sign;
    // Measured from straight up. At 10 degrees the horizontal axis snaps to 0 and the vertical to
    // 1; at 30 degrees both snap to full, which gives a diagonal.
    float angle = Engine::Vec2::Angle(_input, {0, 1});
    if (snapAxis == EAxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    if (snapAxis == EAxisOptions::Vertical)
        return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
    return value;
}

float Joystick::Horizontal() const
{
    return _snapX ? SnapFloat(_input.x, EAxisOptions::Horizontal) : _input.x;
}

float Joystick::Vertical() const
{
    return _snapY ? SnapFloat(_input.y, EAxisOptions::Vertical) : _input.y;
}

Engine::Vector2 Joystick::ScreenPointToAnchoredPosition(Engine::Vector2 screenPosition) const
{
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_baseRect, screenPosition, local))
        return Engine::Vector2(0);
    auto size = _baseRect->Rect().Size();
    // The local point counts from the pivot; this moves it to count from the background's anchor.
    // With a width of 400, pivot 0.5 and anchor 0, a local x of -100 becomes 100.
    return local - _background->AnchorMax() * size + _baseRect->Pivot() * size;
}

void FloatingJoystick::OnStart()
{
    Joystick::OnStart();
    _background->Owner().SetActive(false);
}

void FloatingJoystick::OnPointerDown(Engine::PointerEventData& eventData)
{
    // The background must move before the base handles the press, since OnDrag measures from its
    // position.
    _background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
    _background->Owner().SetActive(true);
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(Engine::PointerEventData& eventData)
{
    _background->Owner().SetActive(false);
    Joystick::OnPointerUp(eventData);
}
}
