/*
 * Advances the current state and, during a crossfade, the outgoing one, then takes at most one
 * transition, samples and blends the poses, writes the result and reports the clip events. Play,
 * CrossFade and the transitions all change state through Enter. Parameters live here as floats
 * copied from the shared controller, so each animator has its own. `_current` and `_fading` point
 * into the controller held by `_started`, which is why a swapped controller has to go through
 * Start before its states are used.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
const char* TypeLabel(AnimatorParameterType type)
{
    switch (type)
    {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
}

void Animator::OnEnable()
{
    // Enabling again with the same controller skips Start, so the parameter values and the playing
    // time carry on.
    if (controller != _started)
        Start();
    AnimationSystem::Current().Add(*this);
}

void Animator::OnDisable()
{
    // Looks for the system without requiring one: where there is none, there is no list to leave.
    if (auto system = World::Current().FindSystem<AnimationSystem>())
        system->Remove(*this);
}

void Animator::Start()
{
    // Holding the pointer keeps the states that `_current` and `_fading` refer to alive after the
    // game assigns another controller. It is set even when null, so the comparison with
    // `controller` settles and Start does not run again each frame.
    _started = controller;
    _values.clear();
    _current = {};
    _fading = {};
    _writer.Forget();
    if (!controller)
        return;
    for (auto& parameter : controller->parameters)
        _values.push_back({parameter.name, {parameter.type, parameter.defaultValue}});
    // An empty default, or one that names no state, falls back to the first state. A controller
    // without states leaves the current state null, and Animate then does nothing.
    auto first = controller->defaultState.empty() ? nullptr : controller->FindState(controller->defaultState);
    if (!first && !controller->states.empty())
        first = &controller->states.front();
    if (first)
        Enter(*first, 0, 0);
}

const AnimatorState* Animator::State(const std::string& name) const
{
    return _started ? _started->FindState(name) : nullptr;
}

float Animator::LengthOf(const AnimatorState& state)
{
    return state.clip ? state.clip->Length() : 1.0f;
}

void Animator::Enter(const AnimatorState& state, double time, float fade)
{
    // Only one outgoing state is kept: a fade begun during another replaces its source with the
    // state that was current until now. A fade of 0, or no state to leave, is a plain cut.
    if (fade > 0 && _current.state)
    {
        _fading = _current;
        _fadeElapsed = 0;
        _fadeDuration = fade;
    }
    else
        _fading = {};
    _current = {&state, time, true};
    _writer.Forget();
}

void Animator::Play(const std::string& name, float normalizedTime)
{
    if (controller != _started)
        Start();
    auto state = State(name);
    if (!state)
    {
        Log::Warning("the animator on '{}' has no state '{}'", Owner().Name(), name);
        return;
    }
    // A negative time means none was given: the state already playing goes on, and another state
    // starts at 0. Otherwise 0.25 on a clip of 2 seconds enters at 0.5 seconds, and any crossfade
    // under way ends.
    if (normalizedTime < 0 && _current.state == state)
        return;
    Enter(*state, std::max(normalizedTime, 0.0f) * LengthOf(*state), 0);
}

void Animator::CrossFade(const std::string& name, float seconds)
{
    if (controller != _started)
        Start();
    auto state = State(name);
    if (!state)
    {
        Log::Warning("the animator on '{}' has no state '{}'", Owner().Name(), name);
        return;
    }
    // Asking again for the state being faded into, even every frame, neither restarts it nor its
    // fade.
    if (_current.state == state)
        return;
    Enter(*state, 0, seconds);
}

// Serves the setters: a missing name or a different type is logged under the name of the calling
// method and gives null, so the set has no effect. The getters use the other overload, which
// checks no type and stays silent.
Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type, const char* call)
{
    for (auto& [key, value] : _values)
        if (key == name)
        {
            if (value.type == type)
                return &value;
            Log::Warning("{}: the parameter '{}' of the animator on '{}' is a {}", call, name, Owner().Name(),
                         TypeLabel(value.type));
            return nullptr;
        }
    Log::Warning("{}: the animator on '{}' has no parameter '{}'", call, Owner().Name(), name);
    return nullptr;
}

const Animator::Value* Animator::Find(const std::string& name) const
{
    for (auto& [key, value] : _values)
        if (key == name)
            return &value;
    return nullptr;
}

void Animator::SetTrigger(const std::string& name)
{
    if (auto value = Find(name, AnimatorParameterType::Trigger, "SetTrigger"))
        value->value = 1;
}

void Animator::ResetTrigger(const std::string& name)
{
    if (auto value = Find(name, AnimatorParameterType::Trigger, "ResetTrigger"))
        value->value = 0;
}

void Animator::SetBool(const std::string& name, bool set)
{
    if (auto value = Find(name, AnimatorParameterType::Bool, "SetBool"))
        value->value = set ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const
{
    auto value = Find(name);
    return value && value->value > 0.5f;
}

void Animator::SetFloat(const std::string& name, float set)
{
    if (auto value = Find(name, AnimatorParameterType::Float, "SetFloat"))
        value->value = set;
}

float Animator::GetFloat(const std::string& name) const
{
    auto value = Find(name);
    return value ? value->value : 0;
}

void Animator::SetInteger(const std::string& name, int set)
{
    // A float holds whole numbers exactly up to 16,777,216; beyond that they may round.
    if (auto value = Find(name, AnimatorParameterType::Int, "SetInteger"))
        value->value = static_cast<float>(set);
}

int Animator::GetInteger(const std::string& name) const
{
    auto value = Find(name);
    return value ? static_cast<int>(value->value) : 0;
}

const std::vector<AnimatorParameter>& Animator::Parameters() const
{
    static const std::vector<AnimatorParameter> none;
    // Reads the controller assigned now, not the started one, and lists the starting values rather
    // than those set since.
    return controller ? controller->parameters : none;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::AnimationClips() const
{
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (!controller)
        return clips;
    for (auto& state : controller->states)
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
            clips.push_back(state.clip);
    return clips;
}

bool Animator::IsInState(const std::string& state) const
{
    return _current.state && _current.state->name == state;
}

const std::string& Animator::CurrentStateName() const
{
    static const std::string none;
    return _current.state ? _current.state->name : none;
}

float Animator::GetCurrentStateLength() const
{
    if (!_current.state)
        return 0;
    float length = LengthOf(*_current.state);
    // Both speeds count, and playing backwards takes as long as forwards: a 3 second clip at 2
    // times 1.5 takes 1 second. At a rate of 0 the unscaled length is returned instead of dividing
    // by zero.
    float rate = std::abs(_speed * _current.state->speed);
    return rate > 0 ? length / rate : length;
}

float Animator::GetCurrentStateNormalizedTime() const
{
    if (!_current.state)
        return 0;
    float length = LengthOf(*_current.state);
    // The time is never wrapped, so it passes 1 on later loops and falls below 0 when played
    // backwards. A clip of no length stays at 0 and so never meets an exit time above 0.
    return length > 0 ? static_cast<float>(_current.time / length) : 0;
}

bool Animator::Holds(const AnimatorCondition& condition) const
{
    // A condition on an unknown parameter fails in every mode, IfNot and NotEqual included.
    auto value = Find(condition.parameter);
    if (!value)
        return false;
    switch (condition.mode)
    {
    case ConditionMode::If:
        return value->value > 0.5f;
    case ConditionMode::IfNot:
        return value->value <= 0.5f;
    case ConditionMode::Greater:
        return value->value > condition.threshold;
    case ConditionMode::Less:
        return value->value < condition.threshold;
    case ConditionMode::Equals:
        // The exact comparison suits ints and bools, which are stored as whole numbers; a computed
        // float may miss by a rounding error.
        return value->value == condition.threshold;
    case ConditionMode::NotEqual:
        return value->value != condition.threshold;
    }
    return false;
}

void Animator::TakeTransitions()
{
    // A crossfade under way finishes before the next transition.
    if (!_current.state || _fading.state)
        return;
    // The order of the list is the priority: the first transition that passes is taken and the
    // rest wait for a later step. Triggers set during a crossfade stay set until this loop runs
    // again.
    for (auto& transition : _started->transitions)
    {
        // A transition from any state skips its own target, or it would restart that state for as
        // long as its conditions hold. One that names its source may lead back to it.
        bool anyState = transition.from.empty();
        if ((!anyState && transition.from != _current.state->name) ||
            (anyState && transition.to == _current.state->name))
            continue;
        // With neither an exit time nor a condition it would fire every frame.
        if (!transition.hasExitTime && transition.conditions.empty())
            continue;
        // This is a threshold, not a moment: once an exit time of 1 is passed on a 2 second clip,
        // the transition stays open and fires whenever its conditions come true.
        if (transition.hasExitTime && GetCurrentStateNormalizedTime() < transition.exitTime)
            continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](const AnimatorCondition& condition) { return Holds(condition); }))
            continue;
        auto target = State(transition.to);
        if (!target)
        {
            Log::Warning("the animator on '{}' has no state '{}'", Owner().Name(), transition.to);
            continue;
        }
        // Triggers are used up only once the target is known to exist, and only those this
        // transition names.
        for (auto& condition : transition.conditions)
            for (auto& [key, value] : _values)
                if (key == condition.parameter && value.type == AnimatorParameterType::Trigger)
                    value.value = 0;
        Enter(*target, 0, transition.duration);
        return;
    }
}

void Animator::Animate(float seconds)
{
    if (controller != _started)
        Start();
    if (!_current.state)
        return;
    // Double precision, because the playing time keeps growing over the loops and small steps
    // would get lost in a large float.
    double step = static_cast<double>(seconds) * _speed;
    std::vector<std::string> events;
    auto advance = [&](Playing& playing) {
        // The first step of a state entered at 0 counts from -1, so the stretch passed to
        // PassEvents takes in an event at 0 itself. A state entered partway counts from where it
        // starts.
        double from = playing.fresh && playing.time <= 0 ? -1 : playing.time;
        playing.time += step * playing.state->speed;
        playing.fresh = false;
        if (playing.state->clip)
            Detail::PassEvents(*playing.state->clip, from, playing.time, events);
    };
    advance(_current);
    if (_fading.state)
    {
        advance(_fading);
        // The fade follows the animator's speed but not the state's: at speed 2 a 1 second fade
        // lasts half a second, at speed 0 it stands still, and backwards it still moves on.
        _fadeElapsed += static_cast<float>(std::abs(step));
        if (_fadeElapsed >= _fadeDuration)
            _fading = {};
    }
    // Comes after the fade check, so a transition can start in the step that ends a fade, and
    // before sampling, so a new state is already sampled in this step.
    TakeTransitions();

    _pose.clear();
    if (_current.state->clip)
        Detail::Sample(*_current.state->clip, _current.time, _pose);
    if (_fading.state)
    {
        _fadePose.clear();
        if (_fading.state->clip)
            Detail::Sample(*_fading.state->clip, _fading.time, _fadePose);
        // Enter keeps an outgoing state only with a duration above 0, so this never divides by
        // zero. The weight is 0 in the step that starts a fade through a transition and 0.5
        // halfway.
        Detail::Blend(_fadePose, _pose, std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f), _mixed);
        _writer.Write(Owner(), _mixed, onFloat);
    }
    else
        _writer.Write(Owner(), _pose, onFloat);

    // Events go out last, when the pose is written and the states are settled, so a callback may
    // call Play; that shows from the next step. The copy keeps the function alive if the callback
    // assigns `onEvent`.
    if (onEvent)
    {
        auto callback = onEvent;
        for (auto& name : events)
            callback(name);
    }
}
}
