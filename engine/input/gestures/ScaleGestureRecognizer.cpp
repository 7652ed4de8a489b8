/*
 * Turns two touches, or the wheel while no finger is down, into a multiplier that is set just
 * before Execute and put back to 1 right after. Each frame tries the pinch first, and a frame with
 * two fingers down never reaches the wheel part. Both share one gesture state, which Stop ends and
 * clears.
 */
#include "engine/input/gestures/ScaleGestureRecognizer.h"

#include "engine/input/gestures/GestureRecognizers.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// Below this spread in pixels the two fingers are on one spot and a ratio means nothing.
constexpr float SmallestSpread = 1.0f;
}

void ScaleGestureRecognizer::OnReset()
{
    _tracking = false;
    _wheeling = false;
    _fingers.clear();
    _multiplier = 1;
}

void ScaleGestureRecognizer::Stop()
{
    _multiplier = 1;
    if (Running())
        End();
    OnReset();
}

void ScaleGestureRecognizer::Process(const GestureFrame& frame)
{
    std::vector<const Touch*> down;
    for (auto& touch : frame.touches)
        if (touch.Down())
            down.push_back(&touch);

    if (down.size() == 2)
    {
        std::vector<int> fingers{down[0]->fingerId, down[1]->fingerId};
        float spread = glm::distance(down[0]->position, down[1]->position);
        SetFocus((down[0]->position + down[1]->position) * 0.5f);
        // A new pair of fingers, or a wheel pinch still running, is stopped first, and this spread
        // becomes the baseline without being reported.
        if (!_tracking || fingers != _fingers)
        {
            Stop();
            _tracking = true;
            _fingers = fingers;
            _startSpread = _previousSpread = spread;
            return;
        }
        _multiplier = 1;
        if (State() == GestureRecognizerState::Possible)
        {
            // Beginning moves the baseline here, so the travel that crossed the threshold is not
            // reported as zoom.
            if (std::abs(Gestures::PixelsToUnits(spread - _startSpread)) >= ThresholdUnits && TryBegin())
                _previousSpread = spread;
            return;
        }
        if (spread != _previousSpread && _previousSpread >= SmallestSpread)
        {
            _multiplier = 1 + (spread / _previousSpread - 1) * ZoomSpeed;
            _previousSpread = spread;
            Execute();
            _multiplier = 1;
        }
        else
            _previousSpread = spread;
        return;
    }
    if (_tracking)
        Stop();

    if (frame.wheel.y == 0)
    {
        if (_wheeling)
            Stop();
        return;
    }
    if (!down.empty())
        return;
    SetFocus(frame.mousePosition);
    if (!_wheeling)
    {
        _multiplier = 1;
        if (!TryBegin())
            return;
        _wheeling = true;
    }
    // With a WheelStep of 0.05 and a ZoomSpeed of 1, two notches give 1.1 and one notch back gives
    // 0.95.
    _multiplier = 1 + frame.wheel.y * WheelStep * ZoomSpeed;
    Execute();
    _multiplier = 1;
}
}
