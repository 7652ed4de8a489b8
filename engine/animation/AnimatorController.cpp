/*
 * Finds the first state of that name; the pointer leads into `states` itself.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine
{
const AnimatorState* AnimatorController::FindState(const std::string& name) const
{
    for (auto& state : states)
        if (state.name == name)
            return &state;
    return nullptr;
}
}
