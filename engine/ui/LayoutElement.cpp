/*
 * Runs layout over a tree of interface objects and settles what size each object asks for. A
 * rebuild takes one axis at a time: inputs are gathered from the leaves up, then controllers set
 * rectangles from the root down, so a parent has its size before its children are placed in it.
 * Groups ask LayoutUtility for their children's sizes, which are worked out afresh from the live
 * elements on each call.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/ComponentCast.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Engine
{
namespace
{
bool Live(const Component& component)
{
    return component.Enabled() && !component.IsDestroyed();
}

// One value as the highest-priority element that sets it gives it (the largest among equals).
struct Property
{
    float value;
    int priority = std::numeric_limits<int>::min();

    // The starting priority is the lowest int, so the first value that is not negative is taken
    // whatever its priority. Offers of 100 at priority 0, then 40 and 60 at priority 1, leave 60:
    // the 40 replaces the 100 by rank, the 60 beats the 40 by size.
    void Offer(float offered, int offeredPriority)
    {
        if (offered < 0 || offeredPriority < priority)
            return;
        if (offeredPriority > priority || offered > value)
            value = offered;
        priority = offeredPriority;
    }
};

template <class Visit>
void EachElement(const RectTransform& rect, Visit&& visit)
{
    for (auto& component : rect.Owner().Components())
        if (auto element = ComponentCast<ILayoutElement>(component.get()); element && Live(*component))
            visit(*element);
}

// Below a root that is active in the hierarchy, an object is so when it is active itself: the walks
// go down only through active objects, so they need not climb back up for each one.
bool ActiveUnderActiveParent(const SceneObject& object)
{
    return object.ActiveSelf() && !object.IsDestroyed();
}

void CalculateInputs(SceneObject& object, int axis)
{
    if (!ActiveUnderActiveParent(object))
        return;
    // A group adds up what its children report, so their inputs must be ready before its own.
    for (int i = 0; i < object.ChildCount(); ++i)
        CalculateInputs(object.Child(i), axis);
    for (auto& component : object.Components())
        if (auto element = ComponentCast<ILayoutElement>(component.get()); element && Live(*component))
        {
            if (axis == 0)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
}

void Control(ILayoutController& controller, int axis)
{
    if (axis == 0)
        controller.SetLayoutHorizontal();
    else
        controller.SetLayoutVertical();
}

void SetLayout(SceneObject& object, int axis)
{
    if (!ActiveUnderActiveParent(object))
        return;
    std::vector<ILayoutController*> others;
    for (auto& component : object.Components())
    {
        auto controller = ComponentCast<ILayoutController>(component.get());
        if (!controller || !Live(*component))
            continue;
        // Fitters run at once and groups wait, because a group reads its own size to place its
        // children and a fitter may still change it.
        if (ComponentCast<ILayoutSelfController>(component.get()))
            Control(*controller, axis);
        else
            others.push_back(controller);
    }
    for (auto controller : others)
        Control(*controller, axis);
    // Children go last: their controllers measure the rectangles set just above.
    for (auto child : object.ChildrenSnapshot())
        SetLayout(*child, axis);
}
}

namespace
{
std::vector<Component*>& Controllers()
{
    static std::vector<Component*> controllers;
    return controllers;
}
}

LayoutControllerEntry::LayoutControllerEntry(Component& controller) : _controller(controller)
{
    Controllers().push_back(&controller);
}

LayoutControllerEntry::~LayoutControllerEntry()
{
    auto& controllers = Controllers();
    // The constructor added this pointer and entries cannot be copied, so the search finds it;
    // erasing end() would be undefined.
    controllers.erase(std::find(controllers.begin(), controllers.end(), &_controller));
}

// This is the list itself, not a copy: making or freeing a controller while looping over it
// invalidates the iterators.
const std::vector<Component*>& LayoutControllerEntry::All()
{
    return Controllers();
}

namespace LayoutUtility
{
Sizes GetSizes(const RectTransform& rect, int axis)
{
    Property min{0}, preferred{0}, flexible{0};
    EachElement(rect, [&](const ILayoutElement& element) {
        int priority = element.LayoutPriority();
        min.Offer(axis == 0 ? element.MinWidth() : element.MinHeight(), priority);
        preferred.Offer(axis == 0 ? element.PreferredWidth() : element.PreferredHeight(), priority);
        flexible.Offer(axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight(), priority);
    });
    // The three values may come from different elements. A minimum of 80 with a preferred size of
    // 50 gives 80 for both; a value that nobody sets stays 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float GetMinSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).min;
}

float GetPreferredSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).preferred;
}

float GetFlexibleSize(const RectTransform& rect, int axis)
{
    return GetSizes(rect, axis).flexible;
}

bool IgnoresLayout(const RectTransform& rect)
{
    // Priority plays no part here: one enabled element with the flag is enough.
    for (auto& element : rect.Owner().GetComponents<LayoutElement>())
        if (element->Enabled() && element->IgnoreLayout())
            return true;
    return false;
}
}

void ForceRebuildLayout(RectTransform& root)
{
    auto& object = root.Owner();
    if (!object.ActiveInHierarchy())
        return;
    // Both passes of an axis finish before the next begins. Layout groups collect their children
    // in the horizontal inputs and reuse that list for the vertical axis.
    for (int axis = 0; axis < 2; ++axis)
    {
        CalculateInputs(object, axis);
        SetLayout(object, axis);
    }
}
}
