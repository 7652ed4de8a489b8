// A zone of the screen that reads a release as a swipe in one of four directions, when it ends far
// enough from where it was pressed, or as a press, when it ends close by; in between it is neither.
// At most one release a frame counts, so two fingers lifted together make one gesture. Distances
// are screen pixels, taken from the pointer's position.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace Marrowkit
{
class SwipeZone : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler
{
public:
    enum class ESwipeDirection
    {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
    };

    // Set by the template.
    // A release farther than this from the press is a swipe.
    float _minimalSwipeLength = 50;
    // A release nearer than this to the press is a press.
    float _maximumPressLength = 10;
    Engine::Event<> OnZonePressed;
    Engine::Event<ESwipeDirection> OnZoneSwiped;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // Counter-clockwise degrees from +x: right below 45 or from 315, up from 45, left from 135,
    // down from 225; None for an angle that is not a number.
    ESwipeDirection AngleToSwipeDirection(float angle) const;
    void Swipe();
    void Press();

private:
    Engine::Vector2 _firstTouchPosition{0};
    float _length = 0;
    Engine::Vector2 _destination{0};
    ESwipeDirection _swipeDirection = ESwipeDirection::None;
    float _angle = 0;
    Engine::Vector2 _deltaSwipe{0};
    int _lastPointerUpAt = 0;
};
}
