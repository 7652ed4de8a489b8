// A smooth route through points: a Catmull-Rom spline, open or closed, measured along its length
// so that whatever follows it can go at an even pace. Ships and aircraft sail the routes that
// their level templates lay out. The spline is the centripetal kind, whose knots follow the
// spacing of the points, so unevenly spaced points never make it loop or double back.
#pragma once

#include "engine/core/Space.h"

#include <vector>

namespace Engine
{
class SplinePath
{
public:
    SplinePath() = default;
    SplinePath(std::vector<Vector3> points, bool closed);

    const std::vector<Vector3>& Points() const { return _points; }
    bool Closed() const { return _closed; }
    // 0 with fewer than two points.
    float Length() const { return _length; }
    // At a distance along the path, clamped to its ends (wrapped round a closed one).
    Vector3 PointAt(float distance) const;
    // The unit direction of travel there; forward (+z) on a path of no length.
    Vector3 TangentAt(float distance) const;

private:
    // One stretch between two points as a cubic Hermite curve.
    struct Segment
    {
        Vector3 from, to, leave, arrive;
    };

    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    Vector3 Control(int index) const;
    Vector3 Evaluate(int segment, float t) const;
    Vector3 Derivative(int segment, float t) const;
    // The segment and its parameter at a distance.
    void Locate(float distance, int& segment, float& t) const;
    // The length of a segment between two of its parameters.
    float Arc(int segment, float from, float to) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    std::vector<Segment> _segments;
    // Lengths from the start at evenly spaced parameters of every segment.
    std::vector<float> _table;
    float _length = 0;
};
}
