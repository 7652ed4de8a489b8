// The state machine that an animator plays, made once by a template and shared by every object
// that uses it: named states each holding a clip, the parameters the game sets, and the
// transitions that those parameters (or the end of a state) trigger.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    // The starting value: a float or an int as it is, a bool or a trigger above 0.5.
    float defaultValue = 0;
};

enum class ConditionMode
{
    // A bool set, or a trigger pulled (which the transition then uses up).
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition
{
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition
{
    // The state it leaves; empty for any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Not before the source state has played this far (normalised; past 1 for later loops).
    bool hasExitTime = false;
    float exitTime = 1;
    // Seconds of crossfade.
    float duration = 0;
};

struct AnimatorState
{
    std::string name;
    // None: an empty state that holds the pose for a second a round.
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

struct AnimatorController
{
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    // Entered when the animator is first enabled; the first state when empty.
    std::string defaultState;

    const AnimatorState* FindState(const std::string& name) const;
};
}
