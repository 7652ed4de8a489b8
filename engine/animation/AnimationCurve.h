// One animated number over time: keys joined smoothly, in straight lines, or held until the next
// key. A clip is made of these, one for each axis of a position, an Euler angle or a scale, for an
// active flag, or for a float that the game reads.
#pragma once

#include <initializer_list>
#include <vector>

namespace Engine
{
struct Keyframe
{
    float time = 0;
    float value = 0;
};

enum class CurveShape
{
    // Through every key with no corner: Catmull-Rom slopes, flat at the first and the last key.
    Smooth,
    Linear,
    // Each key's value until the next key.
    Step,
};

class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, CurveShape shape = CurveShape::Smooth);
    AnimationCurve(std::vector<Keyframe> keys, CurveShape shape = CurveShape::Smooth);

    // Before the first key its value, after the last key its value.
    float Evaluate(float time) const;
    // The time of the last key.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    CurveShape Shape() const { return _shape; }

private:
    float Slope(std::size_t index) const;

    std::vector<Keyframe> _keys;
    CurveShape _shape = CurveShape::Smooth;
};
}
