/*
 * Follows the centre of the fingers that are down and turns its movement into a pan. Process first
 * settles which fingers count, starting over whenever that set changes, then begins the pan once
 * the distance reaches the threshold and executes it at later movements.
 */
#include "engine/input/gestures/PanGestureRecognizer.h"

#include "engine/input/gestures/GestureRecognizers.h"

#include <glm/geometric.hpp>

namespace Engine
{
Vector2 PanGestureRecognizer::DeltaUnits() const
{
    return Gestures::PixelsToUnits(_delta);
}

Vector2 PanGestureRecognizer::DistanceUnits() const
{
    return Gestures::PixelsToUnits(_distance);
}

void PanGestureRecognizer::OnReset()
{
    _tracking = false;
    _blocked = false;
    _fingers.clear();
    _delta = _distance = Vector2(0);
}

void PanGestureRecognizer::Stop()
{
    // End comes before the clearing so that listeners can still read the last delta and distance.
    if (Running())
        End();
    OnReset();
}

void PanGestureRecognizer::Process(const GestureFrame& frame)
{
    std::vector<int> fingers;
    Vector2 focus{0};
    for (auto& touch : frame.touches)
        if (touch.Down())
        {
            fingers.push_back(touch.fingerId);
            focus += touch.position;
        }
    int count = static_cast<int>(fingers.size());
    if (count < MinimumNumberOfTouches || count > MaximumNumberOfTouches || count == 0)
    {
        if (_tracking)
            Stop();
        return;
    }
    focus /= static_cast<float>(count);
    SetFocus(focus);
    if (!_tracking || fingers != _fingers)
    {
        // A new set of fingers starts a new pan from where they are.
        Stop();
        _tracking = true;
        _fingers = fingers;
        _start = _previous = focus;
        // One finger that came down over the UI blocks the pan until the set of fingers changes.
        for (int id : fingers)
            _blocked = _blocked || frame.BeganOverUi(id);
        return;
    }
    if (_blocked)
        return;
    // With the focus at x = 100, 110 and then 130, the last delta is 20 and the distance 30.
    _delta = focus - _previous;
    _previous = focus;
    _distance = focus - _start;
    if (State() == GestureRecognizerState::Possible)
    {
        // A refused begin is tried again each frame while the distance stays at or over the
        // threshold.
        if (glm::length(Gestures::PixelsToUnits(_distance)) >= ThresholdUnits)
            TryBegin();
        return;
    }
    if (_delta != Vector2(0))
        Execute();
}
}
