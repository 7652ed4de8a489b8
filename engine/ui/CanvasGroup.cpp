#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

namespace Engine
{
void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void GroupState::Apply(const SceneObject& object)
{
    for (auto& component : object.Components())
    {
        auto group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->Enabled() || group->IsDestroyed())
            continue;
        if (group->IgnoreParentGroups())
            *this = GroupState{};
        alpha *= group->Alpha();
        interactable = interactable && group->Interactable();
        blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
    }
}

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
