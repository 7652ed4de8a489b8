// Fades and locks a whole branch of the interface at once: the alphas of nested groups multiply,
// and a branch takes presses only while every group above it blocks ray casts; its buttons work
// only while every group is interactable. A group that ignores its parents starts the count again.
// A branch faded to alpha 0 is invisible and takes no press at all.
#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class CanvasGroup : public Component
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the groups above an object (and on it) add up to.
struct GroupState
{
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Folds in one group, as a walk down the tree meets it.
    void Apply(const CanvasGroup& group);
    // Folds in the enabled groups of one object.
    void Apply(const SceneObject& object);
    // The state of an object, worked out up to the top of its tree.
    static GroupState Of(const SceneObject& object);
    // Of(object).interactable, from the object upwards and no further than the answer needs: the
    // buttons ask it every frame.
    static bool InteractableOf(const SceneObject& object);
};
}
