/*
 * Turns a clip and a time into a pose, and a pose into changes on the object tree. Sample appends
 * one value for each track, Blend merges two poses, and PoseWriter gathers the values by object
 * path before it applies them. A pose points at the clip's own tracks, so the clip must outlive it
 * and its track list must not change meanwhile. PassEvents takes playhead times that are not
 * wrapped, because it counts the cycles of a loop from them.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{
namespace
{
bool SameTrack(const AnimationTrack& a, const AnimationTrack& b)
{
    // Two clips hold separate track objects, so tracks are matched by what they drive; the name
    // tells float tracks apart.
    return a.property == b.property && a.path == b.path && a.name == b.name;
}

// A playhead far past the end in one frame (a huge speed) passes each event a bounded number of times.
constexpr long MaxCyclesPerStep = 16;
}

float ClipTime(const AnimationClip& clip, double time)
{
    double length = clip.Length();
    if (length <= 0)
        return 0;
    if (clip.loop)
    {
        // fmod keeps the sign: in a 2 second loop, -0.5 stays -0.5 and becomes 1.5 below.
        double wrapped = std::fmod(time, length);
        return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
    }
    return static_cast<float>(std::clamp(time, 0.0, length));
}

void Sample(const AnimationClip& clip, double time, Pose& into)
{
    float at = ClipTime(clip, time);
    // A looping clip that has just completed a cycle shows its last frame, not its first.
    if (clip.loop && at == 0 && time > 0)
        at = clip.Length();
    // Values are added to what `into` already holds, so a caller that wants a fresh pose clears it
    // first.
    for (auto& track : clip.tracks)
        into.push_back({&track, track.curve.Evaluate(at)});
}

void Blend(const Pose& from, const Pose& to, float weight, Pose& into)
{
    // Clearing comes first, so `into` must be neither `from` nor `to`.
    into.clear();
    for (auto& target : to)
    {
        auto source = std::find_if(from.begin(), from.end(),
                                   [&](const PoseValue& value) { return SameTrack(*value.track, *target.track); });
        // A flag has no halfway state, so the target's flag applies at once, whatever the weight.
        // Numbers mix: 10 toward 20 at 0.25 gives 12.5.
        if (source == from.end() || target.track->property == AnimatedProperty::Active)
            into.push_back(target);
        else
            into.push_back({target.track, source->value + (target.value - source->value) * weight});
    }
    for (auto& source : from)
    {
        bool shared = std::any_of(to.begin(), to.end(),
                                  [&](const PoseValue& value) { return SameTrack(*value.track, *source.track); });
        if (!shared)
            into.push_back(source);
    }
}

void PassEvents(const AnimationClip& clip, double from, double to, std::vector<std::string>& into)
{
    // A playhead that stands still or runs backwards passes no events.
    if (clip.events.empty() || to <= from)
        return;
    double length = clip.Length();
    if (length <= 0)
    {
        // With no length there are no points in time to compare, so all events fire together on
        // entry and not again.
        if (from < 0)
            for (auto& event : clip.events)
                into.push_back(event.name);
        return;
    }
    if (!clip.loop)
    {
        for (auto& event : clip.events)
        {
            double at = std::clamp(event.normalizedTime, 0.0f, 1.0f) * length;
            // The start is left out and the end counted, so an event on the border of two steps
            // fires once.
            if (from < at && at <= to)
                into.push_back(event.name);
        }
        return;
    }
    long first = from < 0 ? 0 : static_cast<long>(std::floor(from / length));
    // In a 2 second loop, a step from 1.5 to 5.2 covers cycles 0 to 2; an event at 0.5 lies at 1,
    // 3 and 5, and the last two fire. Events in cycles beyond the cap are dropped.
    long last = std::min(static_cast<long>(std::floor(to / length)), first + MaxCyclesPerStep);
    for (long cycle = first; cycle <= last; ++cycle)
        for (auto& event : clip.events)
        {
            double at = (static_cast<double>(cycle) + std::clamp(event.normalizedTime, 0.0f, 1.0f)) * length;
            if (from < at && at <= to)
                into.push_back(event.name);
        }
}

PoseWriter::Target* PoseWriter::Find(SceneObject& root, const std::string& path)
{
    // A failed lookup is cached as well, so a child added later under that path is found after the
    // next Forget. The returned pointer holds until another Find, which may grow the vector.
    for (auto& target : _targets)
        if (target.path == path)
            return target.object ? &target : nullptr;
    Target target;
    target.path = path;
    target.object = path.empty() ? &root : root.Find(path);
    _targets.push_back(std::move(target));
    return _targets.back().object ? &_targets.back() : nullptr;
}

void PoseWriter::Write(SceneObject& root, const Pose& pose,
                       const std::function<void(const std::string&, float)>& onFloat)
{
    for (auto& target : _targets)
    {
        // The masks are cleared for each pose, while the cached object and its base angles stay.
        target.positionAxes = target.angleAxes = target.scaleAxes = 0;
        target.active = -1;
    }
    for (auto& value : pose)
    {
        auto property = value.track->property;
        if (property == AnimatedProperty::Float)
            continue;
        auto target = Find(root, value.track->path);
        if (!target)
            continue;
        int index = static_cast<int>(property);
        if (property <= AnimatedProperty::PositionZ)
        {
            target->position[index] = value.value;
            target->positionAxes |= 1u << index;
        }
        else if (property <= AnimatedProperty::EulerZ)
        {
            // EulerY is 4 and EulerX is 3, so the index becomes 1 and the mask bit 2. If two
            // tracks drive the same axis, the later one wins.
            index -= static_cast<int>(AnimatedProperty::EulerX);
            target->angles[index] = value.value;
            target->angleAxes |= 1u << index;
        }
        else if (property <= AnimatedProperty::ScaleZ)
        {
            index -= static_cast<int>(AnimatedProperty::ScaleX);
            target->scale[index] = value.value;
            target->scaleAxes |= 1u << index;
        }
        else
            target->active = value.value > 0.5f ? 1 : 0;
    }
    auto mix = [](Vector3 base, const Vector3& animated, unsigned axes) {
        for (int axis = 0; axis < 3; ++axis)
            if (axes & (1u << axis))
                base[axis] = animated[axis];
        return base;
    };
    for (auto& target : _targets)
    {
        auto object = target.object.Get();
        if (!object)
            continue;
        auto& transform = object->transform;
        // Axes without a curve are read from the object at each write, so movement by other code
        // carries on there.
        if (target.positionAxes)
            transform.SetLocalPosition(mix(transform.LocalPosition(), target.position, target.positionAxes));
        if (target.angleAxes)
        {
            // Read once: Euler angles read back from a rotation fold past 90 degrees of pitch.
            if (!target.eulerRead)
            {
                target.euler = transform.LocalEulerAngles();
                target.eulerRead = true;
            }
            // Unlike the position, axes without a curve return to the angles read at the first
            // write after Forget, so turns made on them since then are overwritten.
            transform.SetLocalEulerAngles(mix(target.euler, target.angles, target.angleAxes));
        }
        if (target.scaleAxes)
            transform.SetLocalScale(mix(transform.LocalScale(), target.scale, target.scaleAxes));
    }
    if (onFloat)
        for (auto& value : pose)
            if (value.track->property == AnimatedProperty::Float)
                onFloat(value.track->name, value.value);
    // Switching a flag runs life-cycle callbacks that may change the tree: the handles are copied.
    std::vector<std::pair<Ref<SceneObject>, bool>> flags;
    for (auto& target : _targets)
        if (target.active >= 0 && target.object)
            flags.emplace_back(target.object, target.active == 1);
    // Each handle is tested again because switching an earlier object may have removed this one.
    for (auto& [object, active] : flags)
        if (object)
            object->SetActive(active);
}
}
