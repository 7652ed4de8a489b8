// The older, simpler player: a list of clips played one at a time by name, with no state
// machine. The treasure chest opens with one ("Take 001"), played faster and from the start on
// each reveal. With `playAutomatically` the first clip plays when the component is enabled.
#pragma once

#include "engine/animation/AnimationPose.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Animation : public Component
{
public:
    // Set by the template.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true;
    std::function<void(const std::string&)> onEvent;
    std::function<void(const std::string&, float)> onFloat;

    // Stops the other clips; a clip already playing goes on where it is. False for an unknown name.
    bool Play(const std::string& clip);
    // The first clip.
    bool Play();
    // Stops every clip and winds it back to its start; the pose stays where it is.
    void Stop();
    void Stop(const std::string& clip);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& clip) const;
    void SetSpeed(const std::string& clip, float speed);
    float Speed(const std::string& clip) const;

    void Animate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ClipState
    {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        double time = 0;
        bool playing = false;
        bool fresh = true;
    };
    ClipState* Find(const std::string& clip);
    const ClipState* Find(const std::string& clip) const;
    void Sync();

    std::vector<ClipState> _states;
    Detail::Pose _pose;
    Detail::PoseWriter _writer;
};
}
