// Plays a state machine of clips on its object and the children the clips name: a ship idles,
// then plays "Wreck_1" or "Wreck_2" when it sinks. The game jumps to states with Play, blends
// into them with CrossFade, or sets parameters that drive the controller's transitions. Clip
// events and float tracks reach the game through the two callbacks.
//
// It runs in the animation phase of the frame on scaled time, while it is enabled on an active
// object; disabling it holds the pose and the state for when it is enabled again.
#pragma once

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Animator : public Component
{
public:
    // Set by the template.
    std::shared_ptr<const AnimatorController> controller;
    std::function<void(const std::string&)> onEvent;
    std::function<void(const std::string&, float)> onFloat;

    // Jumps to the state, at a normalised time when one is given; without one a state that is
    // already playing goes on where it is.
    void Play(const std::string& state, float normalizedTime = -1);
    // Blends from the pose now into the state over `seconds`; the state counts as current at once.
    void CrossFade(const std::string& state, float seconds);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    const std::vector<AnimatorParameter>& Parameters() const;
    // Every clip of the controller's states, in state order, each once.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool IsInState(const std::string& state) const;
    const std::string& CurrentStateName() const;
    bool IsInTransition() const { return _fading.state != nullptr; }
    // Seconds that one round of the current state takes at the present speeds.
    float GetCurrentStateLength() const;
    // 0 at the start of the current state, 1 at its end, 2.5 halfway through a third loop.
    float GetCurrentStateNormalizedTime() const;

    // The animation phase steps it; nothing else needs to.
    void Animate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing
    {
        const AnimatorState* state = nullptr;
        double time = 0;
        bool fresh = true;
    };
    struct Value
    {
        AnimatorParameterType type;
        float value;
    };

    void Enter(const AnimatorState& state, double time, float fade);
    void TakeTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    Value* Find(const std::string& name, AnimatorParameterType type, const char* call);
    const Value* Find(const std::string& name) const;
    void Start();
    const AnimatorState* State(const std::string& name) const;
    static float LengthOf(const AnimatorState& state);

    std::vector<std::pair<std::string, Value>> _values;
    std::shared_ptr<const AnimatorController> _started;
    Playing _current;
    Playing _fading;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    float _speed = 1;
    Detail::Pose _pose, _fadePose, _mixed;
    Detail::PoseWriter _writer;
};
}
