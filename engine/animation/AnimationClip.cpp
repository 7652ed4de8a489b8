/*
 * Builds a clip from chained calls, each of which appends and returns the clip itself. Position,
 * Euler and Scale go through Vector, which splits vector keys into one curve for each chosen axis;
 * Active turns its flags into a step curve.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine
{
float AnimationClip::Length() const
{
    // A set length wins over the curves: with 2 here and keys up to 6, playback covers the first 2
    // seconds.
    if (length > 0)
        return length;
    float longest = 0;
    for (auto& track : tracks)
        longest = std::max(longest, track.curve.Length());
    return longest;
}

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    tracks.push_back({std::move(path), property, {}, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Vector(std::string path, AnimatedProperty first, std::initializer_list<VectorKey> keys,
                                     unsigned axes, CurveShape shape)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        // With axes Y | Z, which is 6, axis 0 is skipped and axes 1 and 2 get a track.
        if (!(axes & (1u << axis)))
            continue;
        std::vector<Keyframe> axisKeys;
        for (auto& key : keys)
            axisKeys.push_back({key.time, key.value[axis]});
        // Adding the axis relies on X, Y and Z being neighbours in AnimatedProperty: EulerX + 2 is
        // EulerZ. The path is copied because the next axis needs it too.
        Curve(path, static_cast<AnimatedProperty>(static_cast<int>(first) + axis), AnimationCurve(axisKeys, shape));
    }
    return *this;
}

AnimationClip& AnimationClip::Position(std::string path, std::initializer_list<VectorKey> keys, unsigned axes,
                                       CurveShape shape)
{
    return Vector(std::move(path), AnimatedProperty::PositionX, keys, axes, shape);
}

AnimationClip& AnimationClip::Euler(std::string path, std::initializer_list<VectorKey> keys, unsigned axes,
                                    CurveShape shape)
{
    return Vector(std::move(path), AnimatedProperty::EulerX, keys, axes, shape);
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<VectorKey> keys, unsigned axes,
                                    CurveShape shape)
{
    return Vector(std::move(path), AnimatedProperty::ScaleX, keys, axes, shape);
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<FlagKey> keys)
{
    std::vector<Keyframe> flagKeys;
    for (auto& key : keys)
        flagKeys.push_back({key.time, key.value ? 1.0f : 0.0f});
    return Curve(std::move(path), AnimatedProperty::Active, AnimationCurve(flagKeys, CurveShape::Step));
}

AnimationClip& AnimationClip::Float(std::string name, AnimationCurve curve)
{
    // A float track drives no object, so its path stays empty and the name identifies it.
    tracks.push_back({{}, AnimatedProperty::Float, std::move(name), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Event(float normalizedTime, std::string name)
{
    // The time is a fraction of Length(), so 0.5 falls at 2 seconds in a 4 second clip and moves
    // if the length changes.
    events.push_back({normalizedTime, std::move(name)});
    return *this;
}
}
