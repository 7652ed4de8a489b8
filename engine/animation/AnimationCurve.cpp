/*
 * Holds keys sorted by time and finds the value between the two that surround a moment. Evaluate
 * relies on the order set in the constructor, and Slope supplies tangents for the smooth shape.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine
{
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveShape shape)
    : AnimationCurve(std::vector<Keyframe>(keys), shape)
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveShape shape) : _keys(std::move(keys)), _shape(shape)
{
    // Keys with equal times keep their given order, so between other keys they make a jump to the
    // last of them.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Slope(std::size_t index) const
{
    if (index == 0 || index + 1 >= _keys.size())
        return 0;
    auto& before = _keys[index - 1];
    auto& after = _keys[index + 1];
    float span = after.time - before.time;
    return span > 0 ? (after.value - before.value) / span : 0;
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // The checks above leave a time strictly inside the range, so `next` has a key before it and
    // is never the end.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    auto index = static_cast<std::size_t>(next - _keys.begin());
    auto& a = _keys[index - 1];
    auto& b = _keys[index];
    float span = b.time - a.time;
    if (_shape == CurveShape::Step || span <= 0)
        return a.value;
    float t = (time - a.time) / span;
    if (_shape == CurveShape::Linear)
        return a.value + (b.value - a.value) * t;
    // Cubic Hermite between the two keys.
    float t2 = t * t;
    float t3 = t2 * t;
    // Slopes are per second; the span scales them to t. With keys (0, 0) and (2, 10), both are 0
    // and time 0.5 gives 1.5625.
    float m0 = Slope(index - 1) * span;
    float m1 = Slope(index) * span;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * m1;
}
}
