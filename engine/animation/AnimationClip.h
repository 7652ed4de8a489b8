// A recorded motion, made in code by a template: curves on the axes of the position, the Euler
// angles and the scale of an object or of one of its children (found by a name path such as
// "Hull" or "Hull/Mast"), active flags, floats that the game reads through a callback, and named
// events at points of the clip. Curves hold local values; an axis that no curve drives keeps
// whatever the object has, so a clip can roll a ship over or pull its stern down wherever its
// path left it. A wreck might read:
//
//     AnimationClip wreck("Wreck_1");
//     wreck.Euler("", {{0, {0, 0, 0}}, {4, {0, 0, 175}}}, Axes::Z);
//     wreck.Position("", {{0, {0, 0, 0}}, {6, {0, -6, 0}}}, Axes::Y);
//
// Clips are shared: every ship of a class can hold the same one.
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Space.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Engine
{
enum class AnimatedProperty
{
    PositionX,
    PositionY,
    PositionZ,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    // Active above 0.5; always a step curve.
    Active,
    // Handed to the player's float callback under the track's name.
    Float,
};

// Which axes the vector forms below write curves for.
namespace Axes
{
inline constexpr unsigned X = 1;
inline constexpr unsigned Y = 2;
inline constexpr unsigned Z = 4;
inline constexpr unsigned XYZ = X | Y | Z;
}

struct AnimationTrack
{
    // The animated object from the player's object: "" for itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    // The name of a float track.
    std::string name;
    AnimationCurve curve;
};

struct AnimationEvent
{
    // 0 at the start of the clip, 1 at its end.
    float normalizedTime = 0;
    std::string name;
};

struct VectorKey
{
    float time = 0;
    Vector3 value{0};
};

struct FlagKey
{
    float time = 0;
    bool value = false;
};

class AnimationClip
{
public:
    explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

    std::string name;
    bool loop = false;
    // Seconds; 0 takes the end of the longest curve.
    float length = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float Length() const;

    AnimationClip& Curve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& Position(std::string path, std::initializer_list<VectorKey> keys, unsigned axes = Axes::XYZ,
                            CurveShape shape = CurveShape::Smooth);
    AnimationClip& Euler(std::string path, std::initializer_list<VectorKey> keys, unsigned axes = Axes::XYZ,
                         CurveShape shape = CurveShape::Smooth);
    AnimationClip& Scale(std::string path, std::initializer_list<VectorKey> keys, unsigned axes = Axes::XYZ,
                         CurveShape shape = CurveShape::Smooth);
    AnimationClip& Active(std::string path, std::initializer_list<FlagKey> keys);
    AnimationClip& Float(std::string name, AnimationCurve curve);
    AnimationClip& Event(float normalizedTime, std::string name);

private:
    AnimationClip& Vector(std::string path, AnimatedProperty first, std::initializer_list<VectorKey> keys,
                          unsigned axes, CurveShape shape);
};
}
