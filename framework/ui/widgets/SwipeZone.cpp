/*
 * Remembers where the pointer went down and, on release, compares the distance covered with two
 * limits to raise a swipe, a press or nothing.
 */
#include "framework/ui/widgets/SwipeZone.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/core/MathUtils.h"

namespace Marrowkit
{
void SwipeZone::OnPointerDown(Engine::PointerEventData&)
{
    // A second finger overwrites the start, so a release is measured from the latest press.
    _firstTouchPosition = Engine::Input::MousePosition();
}

void SwipeZone::OnPointerUp(Engine::PointerEventData&)
{
    int frame = Engine::Time::FrameCount();
    if (_lastPointerUpAt == frame)
        return;
    _destination = Engine::Input::MousePosition();
    _deltaSwipe = _destination - _firstTouchPosition;
    _length = glm::length(_deltaSwipe);
    if (_length > _minimalSwipeLength)
    {
        // Clockwise from the swipe to +x is counter-clockwise from +x to the swipe.
        _angle = MathUtils::AngleBetween2D(_deltaSwipe, {1, 0});
        _swipeDirection = AngleToSwipeDirection(_angle);
        Swipe();
    }
    // Tested apart from the swipe: with the default limits 30 pixels raise neither event, but a
    // press limit set above the swipe limit lets one release raise both.
    if (_length < _maximumPressLength)
        Press();
    _lastPointerUpAt = frame;
}

SwipeZone::ESwipeDirection SwipeZone::AngleToSwipeDirection(float angle) const
{
    if (angle < 45 || angle >= 315)
        return ESwipeDirection::Right;
    if (angle >= 45 && angle < 135)
        return ESwipeDirection::Up;
    if (angle >= 135 && angle < 225)
        return ESwipeDirection::Left;
    if (angle >= 225 && angle < 315)
        return ESwipeDirection::Down;
    return ESwipeDirection::None;
}

void SwipeZone::Swipe()
{
    OnZoneSwiped(_swipeDirection);
}

void SwipeZone::Press()
{
    OnZonePressed();
}
}
