/*
 * Answers each question by a linear search over the animator's own lists and keeps no state; clips
 * are looked up by name in TryGetAnimation alone, which the name form of ContainsAnimation passes
 * through.
 */
#include "framework/core/AnimatorExtension.h"

#include "framework/core/StringExtension.h"

#include <algorithm>

namespace Marrowkit::AnimatorExtension
{
bool HasParameterOfType(const Engine::Animator& animator, std::string_view paramName,
                        Engine::AnimatorParameterType paramType)
{
    if (paramName.empty())
        return false;
    auto& parameters = animator.Parameters();
    return std::any_of(parameters.begin(), parameters.end(), [&](const Engine::AnimatorParameter& parameter) {
        return parameter.type == paramType && parameter.name == paramName;
    });
}

bool ContainsAnimation(const Engine::Animator& animator, std::string_view animationName)
{
    // Only needed to satisfy the call; the clip itself is dropped on return.
    std::shared_ptr<const Engine::AnimationClip> found;
    return TryGetAnimation(animator, animationName, found);
}

bool ContainsAnimation(const Engine::Animator& animator,
                       const std::shared_ptr<const Engine::AnimationClip>& animationClip)
{
    // Held in one variable so that begin and end belong to the same container. The search compares
    // pointers, so another clip of the same name does not count.
    auto clips = animator.AnimationClips();
    return std::find(clips.begin(), clips.end(), animationClip) != clips.end();
}

bool TryGetAnimation(const Engine::Animator& animator, std::string_view animationName,
                     std::shared_ptr<const Engine::AnimationClip>& animationClip)
{
    for (auto& clip : animator.AnimationClips())
        if (clip && StringExtension::IsMatchWith(clip->name, animationName, EStringMatchType::Exactly_IgnoreCase))
        {
            animationClip = clip;
            return true;
        }
    // Clears what the caller passed in, so a failed search leaves no earlier clip behind.
    animationClip.reset();
    return false;
}
}
