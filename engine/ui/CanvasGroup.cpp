/*
 * Combines the canvas groups on an object and its ancestors into one state. Of folds them in from
 * the top down, while InteractableOf finds one flag from the bottom up and can stop early. Both
 * must treat disabled, destroyed and parent-ignoring groups alike, or their answers part.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/ComponentCast.h"

#include <algorithm>
#include <vector>

namespace Engine
{
void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// The reset comes first, so the group's own values still count: under a parent at 0.5, an ignoring
// group at 0.8 gives 0.8, not 0.4.
void GroupState::Apply(const CanvasGroup& group)
{
    if (group.IgnoreParentGroups())
        *this = GroupState{};
    alpha *= group.Alpha();
    interactable = interactable && group.Interactable();
    blocksRaycasts = blocksRaycasts && group.BlocksRaycasts();
}

void GroupState::Apply(const SceneObject& object)
{
    for (auto& component : object.Components())
        if (auto group = ComponentCast<CanvasGroup>(component.get());
            group && group->Enabled() && !group->IsDestroyed())
            Apply(*group);
}

bool GroupState::InteractableOf(const SceneObject& object)
{
    // Upwards, each object's groups last to first: a group that ignores its parents settles it, as
    // it would drop everything met before it on the way down.
    for (auto each = &object; each; each = each->Parent())
    {
        auto& components = each->Components();
        for (auto component = components.rbegin(); component != components.rend(); ++component)
            if (auto group = ComponentCast<CanvasGroup>(component->get());
                group && group->Enabled() && !group->IsDestroyed())
            {
                if (!group->Interactable())
                    return false;
                if (group->IgnoreParentGroups())
                    return true;
            }
    }
    return true;
}

// Collected upwards, then folded in reverse, as a reset must drop only what lies above it.
GroupState GroupState::Of(const SceneObject& object)
{
    std::vector<const SceneObject*> chain;
    for (auto each = &object; each; each = each->Parent())
        chain.push_back(each);
    GroupState state;
    for (auto each = chain.rbegin(); each != chain.rend(); ++each)
        state.Apply(**each);
    return state;
}
}
