// A drag of one finger (or of as many as set): it begins once the fingers' centre has moved
// ThresholdUnits from where they came down, then reports each frame's movement and the total since
// they came down. Fingers that came down over pressable UI never start a pan, so dragging a slider
// does not turn the camera. Movement is in pixels; the Units forms read it in gesture units.
#pragma once

#include "engine/input/gestures/GestureRecognizer.h"

namespace Engine
{
class PanGestureRecognizer : public GestureRecognizer
{
public:
    int MinimumNumberOfTouches = 1;
    int MaximumNumberOfTouches = 1;
    float ThresholdUnits = 0.2f;

    // Movement since the previous update.
    float DeltaX() const { return _delta.x; }
    float DeltaY() const { return _delta.y; }
    // Movement since the fingers came down.
    float DistanceX() const { return _distance.x; }
    float DistanceY() const { return _distance.y; }
    Vector2 DeltaUnits() const;
    Vector2 DistanceUnits() const;

protected:
    void Process(const GestureFrame& frame) override;
    void OnReset() override;

private:
    void Stop();

    std::vector<int> _fingers;
    bool _tracking = false;
    bool _blocked = false;
    Vector2 _start{0};
    Vector2 _previous{0};
    Vector2 _delta{0};
    Vector2 _distance{0};
};
}
