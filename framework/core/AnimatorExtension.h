// Questions to an animator about its controller: whether it has a parameter of a kind, and which
// clips it plays, by name (case aside) or by the clip itself.
#pragma once

#include "engine/animation/Animator.h"

#include <memory>
#include <string_view>

namespace Marrowkit::AnimatorExtension
{
// False for an empty name; otherwise the exact name and kind.
bool HasParameterOfType(const Engine::Animator& animator, std::string_view paramName,
                        Engine::AnimatorParameterType paramType);
bool ContainsAnimation(const Engine::Animator& animator, std::string_view animationName);
bool ContainsAnimation(const Engine::Animator& animator,
                       const std::shared_ptr<const Engine::AnimationClip>& animationClip);
// The first clip in the controller's order whose name matches, case aside; null and false when none does.
bool TryGetAnimation(const Engine::Animator& animator, std::string_view animationName,
                     std::shared_ptr<const Engine::AnimationClip>& animationClip);
}
