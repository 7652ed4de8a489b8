/*
 * Applies a change to an object's children, and tells from its scene whether it is live.
 */
#include "framework/core/SceneObjectExtension.h"

#include "engine/core/Scene.h"

namespace Marrowkit::SceneObjectExtension
{
void SetLayerRecursively(Engine::SceneObject& object, int newLayer)
{
    object.SetLayer(newLayer);
    for (auto child : object.ChildrenSnapshot())
        SetLayerRecursively(*child, newLayer);
}

void SetActiveChilds(Engine::SceneObject& object, bool value)
{
    // A snapshot is walked, so changes to the child list during the calls do not disturb the loop.
    for (auto child : object.ChildrenSnapshot())
        child->SetActive(value);
}

bool IsTemplateAsset(const Engine::SceneObject& object)
{
    auto& scene = object.GetScene();
    return !scene.IsLoaded() || scene.RootCount() == 0;
}
}
