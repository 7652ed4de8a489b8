/*
 * Searches and clears the children below a transform, and edits single axes of its position,
 * rotation and scale. Name tests in both searches and in DestroyAllChildren go through Matches, so
 * they share the rules of EStringMatchType. The axis setters read the whole vector, replace one
 * component and write the vector back; the Add functions read the current component and pass the
 * sum to the matching setter.
 */
#include "framework/core/TranformExtension.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/core/TypeDescriptor.h"

#include <deque>

namespace Marrowkit::TranformExtension
{
namespace
{
// The name compared is that of the scene object owning the transform; `name` is the pattern, which
// matters for the two Contains modes.
bool Matches(const Engine::Transform& transform, std::string_view name, EStringMatchType matchType)
{
    return StringExtension::IsMatchWith(transform.Owner().Name(), name, matchType);
}

bool CarriesComponentOf(const Engine::SceneObject& object, const TypeDescriptor& type)
{
    // Components already marked destroyed may still be listed; they are passed over, so they
    // cannot spare a child from DestroyAllChildren.
    for (auto& component : object.Components())
        if (!component->IsDestroyed() && type.IsInstance(*component))
            return true;
    return false;
}
}

int GetChildCount(const Engine::Transform& transform, bool includeInactive)
{
    auto& owner = transform.Owner();
    if (includeInactive)
        return owner.ChildCount();
    int count = 0;
    // Only direct children are visited, so grandchildren are not counted in either mode.
    for (int i = 0; i < owner.ChildCount(); ++i)
        if (owner.Child(i).ActiveSelf())
            ++count;
    return count;
}

// Taking from the front and appending children at the back visits the tree level by level. If the
// first child A holds an X and the second child is itself X, this returns the second child, while
// FindDeepChildDFS returns the X under A.
Engine::Transform* FindDeepChildBFS(Engine::Transform& parent, std::optional<std::string_view> childName,
                                    EStringMatchType matchType)
{
    // No name differs from an empty one: an empty name is still searched for, and under Contains
    // it matches the first child.
    if (!childName)
        return nullptr;
    std::deque<Engine::Transform*> queue{&parent};
    while (!queue.empty())
    {
        auto current = queue.front();
        queue.pop_front();
        // The queue starts with `parent`, whose own name must not count as a match.
        if (current != &parent && Matches(*current, *childName, matchType))
            return current;
        auto& owner = current->Owner();
        for (int i = 0; i < owner.ChildCount(); ++i)
            queue.push_back(&owner.Child(i).transform);
    }
    return nullptr;
}

// Each child is tested here before the call descends into it as the new parent, so the starting
// transform is not tested. The recursion goes as deep as the hierarchy does.
Engine::Transform* FindDeepChildDFS(Engine::Transform& parent, std::optional<std::string_view> childName,
                                    EStringMatchType matchType)
{
    if (!childName)
        return nullptr;
    auto& owner = parent.Owner();
    for (int i = 0; i < owner.ChildCount(); ++i)
    {
        auto& child = owner.Child(i).transform;
        if (Matches(child, *childName, matchType))
            return &child;
        // A match inside this subtree ends the search before later siblings are looked at, even if
        // one of them matches nearer the top.
        if (auto found = FindDeepChildDFS(child, childName, matchType))
            return found;
    }
    return nullptr;
}

// Either exception is enough to spare a child, and leaving both out clears all the children. Only
// the direct child is examined: a matching grandchild does not save the child above it.
void DestroyAllChildren(Engine::Transform& transform, const TypeDescriptor* exceptChildType,
                        std::optional<std::string_view> exceptChildName, EStringMatchType matchType)
{
    // The loop runs over a snapshot, so its indices do not depend on what Destroy does to the live
    // list.
    auto children = transform.Owner().ChildrenSnapshot();
    // The test comes before the decrement, so the unsigned index does not wrap inside the body:
    // three children give 2, 1, 0, and an empty list ends at once.
    for (auto at = children.size(); at-- > 0;)
    {
        auto& child = *children[at];
        if (exceptChildName && Matches(child.transform, *exceptChildName, matchType))
            continue;
        if (exceptChildType && CarriesComponentOf(child, *exceptChildType))
            continue;
        Engine::Destroy(child);
    }
}

void SetPosX(Engine::Transform& transform, float value)
{
    // This is a copy; the transform does not move until SetPosition writes it back. The other axis
    // setters follow the same pattern.
    auto vector = transform.Position();
    vector[0] = value;
    transform.SetPosition(vector);
}

void SetPosY(Engine::Transform& transform, float value)
{
    auto vector = transform.Position();
    vector[1] = value;
    transform.SetPosition(vector);
}

void SetPosZ(Engine::Transform& transform, float value)
{
    auto vector = transform.Position();
    vector[2] = value;
    transform.SetPosition(vector);
}

// Moves along the world's x axis, whatever the parent's rotation; AddLocalPosX works on the local
// position instead.
void AddPosX(Engine::Transform& transform, float value)
{
    SetPosX(transform, transform.Position()[0] + value);
}

void AddPosY(Engine::Transform& transform, float value)
{
    SetPosY(transform, transform.Position()[1] + value);
}

void AddPosZ(Engine::Transform& transform, float value)
{
    SetPosZ(transform, transform.Position()[2] + value);
}

void SetLocalPosX(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalPosition();
    vector[0] = value;
    transform.SetLocalPosition(vector);
}

void SetLocalPosY(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalPosition();
    vector[1] = value;
    transform.SetLocalPosition(vector);
}

void SetLocalPosZ(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalPosition();
    vector[2] = value;
    transform.SetLocalPosition(vector);
}

void AddLocalPosX(Engine::Transform& transform, float value)
{
    SetLocalPosX(transform, transform.LocalPosition()[0] + value);
}

void AddLocalPosY(Engine::Transform& transform, float value)
{
    SetLocalPosY(transform, transform.LocalPosition()[1] + value);
}

void AddLocalPosZ(Engine::Transform& transform, float value)
{
    SetLocalPosZ(transform, transform.LocalPosition()[2] + value);
}

void SetEulerAngleX(Engine::Transform& transform, float value)
{
    auto vector = transform.EulerAngles();
    vector[0] = value;
    transform.SetEulerAngles(vector);
}

void SetEulerAngleY(Engine::Transform& transform, float value)
{
    auto vector = transform.EulerAngles();
    vector[1] = value;
    transform.SetEulerAngles(vector);
}

void SetEulerAngleZ(Engine::Transform& transform, float value)
{
    auto vector = transform.EulerAngles();
    vector[2] = value;
    transform.SetEulerAngles(vector);
}

// The sum is handed on without wrapping: 350 plus 20 reaches SetEulerAngles as 370.
void AddEulerAngleX(Engine::Transform& transform, float value)
{
    SetEulerAngleX(transform, transform.EulerAngles()[0] + value);
}

void AddEulerAngleY(Engine::Transform& transform, float value)
{
    SetEulerAngleY(transform, transform.EulerAngles()[1] + value);
}

void AddEulerAngleZ(Engine::Transform& transform, float value)
{
    SetEulerAngleZ(transform, transform.EulerAngles()[2] + value);
}

void SetLocalEulerAngleX(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalEulerAngles();
    vector[0] = value;
    transform.SetLocalEulerAngles(vector);
}

void SetLocalEulerAngleY(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalEulerAngles();
    vector[1] = value;
    transform.SetLocalEulerAngles(vector);
}

void SetLocalEulerAngleZ(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalEulerAngles();
    vector[2] = value;
    transform.SetLocalEulerAngles(vector);
}

void AddLocalEulerAngleX(Engine::Transform& transform, float value)
{
    SetLocalEulerAngleX(transform, transform.LocalEulerAngles()[0] + value);
}

void AddLocalEulerAngleY(Engine::Transform& transform, float value)
{
    SetLocalEulerAngleY(transform, transform.LocalEulerAngles()[1] + value);
}

void AddLocalEulerAngleZ(Engine::Transform& transform, float value)
{
    SetLocalEulerAngleZ(transform, transform.LocalEulerAngles()[2] + value);
}

void SetLocalScaleX(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalScale();
    vector[0] = value;
    transform.SetLocalScale(vector);
}

void SetLocalScaleY(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalScale();
    vector[1] = value;
    transform.SetLocalScale(vector);
}

void SetLocalScaleZ(Engine::Transform& transform, float value)
{
    auto vector = transform.LocalScale();
    vector[2] = value;
    transform.SetLocalScale(vector);
}

// The value is added, not multiplied: a scale of 2 with 0.5 becomes 2.5, and -2 brings it to 0.
void AddLocalScaleX(Engine::Transform& transform, float value)
{
    SetLocalScaleX(transform, transform.LocalScale()[0] + value);
}

void AddLocalScaleY(Engine::Transform& transform, float value)
{
    SetLocalScaleY(transform, transform.LocalScale()[1] + value);
}

void AddLocalScaleZ(Engine::Transform& transform, float value)
{
    SetLocalScaleZ(transform, transform.LocalScale()[2] + value);
}
}
