// What the animator and the legacy animation share: sampling a clip at a time, mixing two samples
// during a crossfade, the events a playhead passes, and writing a sample onto the objects.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Engine::Detail
{
struct PoseValue
{
    const AnimationTrack* track = nullptr;
    float value = 0;
};
using Pose = std::vector<PoseValue>;

// A playhead that runs past the end wraps round a looping clip and holds at the end of the others.
float ClipTime(const AnimationClip& clip, double time);
void Sample(const AnimationClip& clip, double time, Pose& into);
// From `from` toward `to` by `weight`; a track that only one side drives keeps that side's value.
void Blend(const Pose& from, const Pose& to, float weight, Pose& into);
// The names of the events that a playhead moving forward from `from` (left out) to `to` passes;
// a negative `from` stands for a state just entered, so events at 0 count.
void PassEvents(const AnimationClip& clip, double from, double to, std::vector<std::string>& into);

class PoseWriter
{
public:
    // A new state begins: the animated objects are looked up again and the Euler axes that no
    // curve drives are read afresh from their rotations.
    void Forget() { _targets.clear(); }
    // Flags are written last, since switching one may switch off the player itself.
    void Write(SceneObject& root, const Pose& pose, const std::function<void(const std::string&, float)>& onFloat);

private:
    struct Target
    {
        std::string path;
        Ref<SceneObject> object;
        Vector3 euler{0};
        bool eulerRead = false;
        Vector3 position{0}, angles{0}, scale{1};
        unsigned positionAxes = 0, angleAxes = 0, scaleAxes = 0;
        int active = -1;
    };
    Target* Find(SceneObject& root, const std::string& path);

    std::vector<Target> _targets;
};
}
