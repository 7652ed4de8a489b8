// A pinch: two fingers moving apart or together, or the mouse wheel on the desktop. It begins once
// the distance between the fingers has changed by ThresholdUnits, then reports at each update the
// factor by which the spread changed since the previous update, with the change multiplied by
// ZoomSpeed: fingers 10 % further apart with a ZoomSpeed of 3 give a ScaleMultiplier of 1.3.
// Rolling the wheel away from the player spreads, one notch by WheelStep before ZoomSpeed; the
// wheel pinch begins and updates at once and ends in the first frame without a roll.
#pragma once

#include "engine/input/gestures/GestureRecognizer.h"

namespace Engine
{
class ScaleGestureRecognizer : public GestureRecognizer
{
public:
    ScaleGestureRecognizer() = default;
    ScaleGestureRecognizer(float zoomSpeed, float thresholdUnits) : ZoomSpeed(zoomSpeed), ThresholdUnits(thresholdUnits)
    {
    }

    float ZoomSpeed = 1;
    float ThresholdUnits = 0.15f;
    float WheelStep = 0.05f;

    // 1 outside updates.
    float ScaleMultiplier() const { return _multiplier; }

protected:
    void Process(const GestureFrame& frame) override;
    void OnReset() override;

private:
    void Stop();

    std::vector<int> _fingers;
    bool _tracking = false;
    bool _wheeling = false;
    float _startSpread = 0;
    float _previousSpread = 0;
    float _multiplier = 1;
};
}
