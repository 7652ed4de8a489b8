/*
 * Turns the points into cubic segments and a table of running arc lengths, built once in the
 * constructor. PointAt and TangentAt have Locate turn a distance into a segment and a parameter,
 * then evaluate the curve there. Locate needs a length above 0, so both answer for a path of no
 * length before calling it.
 */
#include "engine/animation/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Samples a segment: enough for the pace to stay within a fraction of a percent on game paths.
constexpr int Steps = 32;
}

SplinePath::SplinePath(std::vector<Vector3> points, bool closed) : _points(std::move(points)), _closed(closed)
{
    int count = static_cast<int>(_points.size());
    // Four points give three segments, or four when closed, the last leading back to the first
    // point.
    int segments = count < 2 ? 0 : (_closed ? count : count - 1);
    // Knot spacing of the centripetal kind: the square root of the distance between points.
    auto knot = [](const Vector3& a, const Vector3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); };
    for (int i = 0; i < segments; ++i)
    {
        Vector3 p0 = Control(i - 1), p1 = Control(i), p2 = Control(i + 1), p3 = Control(i + 2);
        // The floor in `knot` keeps the divisions below finite when neighbouring points coincide.
        float d0 = knot(p0, p1), d1 = knot(p1, p2), d2 = knot(p2, p3);
        // The curve's velocity at each end, scaled by `d1` to a parameter that runs from 0 to 1.
        // With evenly spaced points `leave` comes down to (p2 - p0) / 2.
        Vector3 leave = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
        Vector3 arrive = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
        _segments.push_back({p1, p2, leave, arrive});
    }
    if (segments <= 0)
        return;
    // One leading 0 and 32 entries a segment, so 97 for three segments; Locate relies on this
    // layout to get from an index back to a segment.
    _table.reserve(static_cast<std::size_t>(segments * Steps + 1));
    _table.push_back(0);
    for (int segment = 0; segment < segments; ++segment)
        for (int step = 0; step < Steps; ++step)
            _table.push_back(_table.back() +
                             Arc(segment, static_cast<float>(step) / Steps, static_cast<float>(step + 1) / Steps));
    _length = _table.back();
}

Vector3 SplinePath::Control(int index) const
{
    int count = static_cast<int>(_points.size());
    // The remainder of a negative number is negative in C++, hence the second step: -1 of 4 points
    // gives 3.
    if (_closed)
        return _points[static_cast<std::size_t>(((index % count) + count) % count)];
    // Beyond the ends the path runs straight on, so it leaves its first and last points cleanly.
    if (index < 0)
        return 2.0f * _points[0] - _points[1];
    // Needs two points: after x = 0 and x = 10 comes 20, and before them -10.
    if (index >= count)
        return 2.0f * _points[static_cast<std::size_t>(count - 1)] - _points[static_cast<std::size_t>(count - 2)];
    return _points[static_cast<std::size_t>(index)];
}

Vector3 SplinePath::Evaluate(int segment, float t) const
{
    auto& s = _segments[static_cast<std::size_t>(segment)];
    float t2 = t * t;
    float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * s.from + (t3 - 2 * t2 + t) * s.leave + (-2 * t3 + 3 * t2) * s.to +
           (t3 - t2) * s.arrive;
}

// The change per unit of `t`, not per unit of distance, so its length is the speed that Arc
// integrates, and TangentAt has to normalise it.
Vector3 SplinePath::Derivative(int segment, float t) const
{
    auto& s = _segments[static_cast<std::size_t>(segment)];
    float t2 = t * t;
    return (6 * t2 - 6 * t) * s.from + (3 * t2 - 4 * t + 1) * s.leave + (-6 * t2 + 6 * t) * s.to +
           (3 * t2 - 2 * t) * s.arrive;
}

void SplinePath::Locate(float distance, int& segment, float& t) const
{
    if (_closed)
    {
        // On a closed path of 10, 12 becomes 2 and -1 becomes 9.
        distance = std::fmod(distance, _length);
        if (distance < 0)
            distance += _length;
    }
    distance = std::clamp(distance, 0.0f, _length);
    auto above = std::upper_bound(_table.begin(), _table.end(), distance);
    // At the full length upper_bound finds nothing greater and returns the end; the clamp brings
    // that back to the last sample. The lower bound of 1 leaves an entry before it to read.
    auto index = std::clamp<std::ptrdiff_t>(above - _table.begin(), 1, static_cast<std::ptrdiff_t>(_table.size()) - 1);
    float before = _table[static_cast<std::size_t>(index - 1)];
    float span = _table[static_cast<std::size_t>(index)] - before;
    float part = span > 0 ? (distance - before) / span : 0;
    auto sample = static_cast<int>(index - 1);
    // Sample 40 lies in segment 1 and starts at parameter 8 / 32 = 0.25.
    segment = std::min(sample / Steps, SegmentCount() - 1);
    float low = static_cast<float>(sample - segment * Steps) / Steps;
    float high = low + 1.0f / Steps;
    t = low + part / Steps;
    // The pace along a sample is not even where the curve speeds up: a few Newton steps on the
    // arc length put the point where the distance says.
    for (int step = 0; step < 3; ++step)
    {
        float speed = glm::length(Derivative(segment, t));
        // Where the curve all but stands still the division below would throw `t` far off, so the
        // first estimate stays.
        if (speed < 1e-6f)
            break;
        // The error in length divided by the speed is the correction to `t`; the clamp keeps it
        // within its sample.
        t = std::clamp(t - (before + Arc(segment, low, t) - distance) / speed, low, high);
    }
}

float SplinePath::Arc(int segment, float from, float to) const
{
    // Three-point Gauss-Legendre quadrature of the speed: exact enough over one sample.
    constexpr float node = 0.7745966692f;
    constexpr float weights[3] = {5.0f / 9, 8.0f / 9, 5.0f / 9};
    // Maps the nodes from -1..1 onto the range. The weights add up to 2, so a constant speed v
    // gives v * (to - from).
    float half = (to - from) / 2;
    float middle = (from + to) / 2;
    float sum = 0;
    int i = 0;
    for (float x : {-node, 0.0f, node})
        sum += weights[i++] * glm::length(Derivative(segment, middle + half * x));
    return sum * half;
}

Vector3 SplinePath::PointAt(float distance) const
{
    if (_points.empty())
        return Vector3(0);
    // A single point, or points that all coincide, has no length to measure along.
    if (_length <= 0)
        return _points.front();
    int segment;
    float t;
    Locate(distance, segment, t);
    return Evaluate(segment, t);
}

Vector3 SplinePath::TangentAt(float distance) const
{
    if (_length <= 0)
        return Space::Forward;
    int segment;
    float t;
    Locate(distance, segment, t);
    Vector3 direction = Derivative(segment, t);
    float size = glm::length(direction);
    // Where the curve has no direction, forward stands in, so callers always get a unit vector.
    return size > 1e-6f ? direction / size : Space::Forward;
}
}
