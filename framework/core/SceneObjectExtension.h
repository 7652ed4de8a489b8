// Hierarchy-wide changes to a scene object: one layer for a whole tree (the view manager puts every
// screen on the interface layer), the active flag of every direct child, and whether an object is a
// live one or a template's.
#pragma once

#include "engine/core/SceneObject.h"

namespace Marrowkit::SceneObjectExtension
{
// The object first, then each child's tree in child order.
void SetLayerRecursively(Engine::SceneObject& object, int newLayer);
void SetActiveChilds(Engine::SceneObject& object, bool value);
// True for an object that belongs to no loaded scene. Templates here are functions that build live
// objects, so every object that exists in a running scene reads false.
bool IsTemplateAsset(const Engine::SceneObject& object);
}
