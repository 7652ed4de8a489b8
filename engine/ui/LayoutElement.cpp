#include "engine/ui/LayoutElement.h"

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

template <class Read>
float LayoutProperty(const RectTransform& rect, float fallback, Read read)
{
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (auto& component : rect.Owner().Components())
    {
        auto element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !Live(*component))
            continue;
        int priority = element->LayoutPriority();
        if (priority < best)
            continue;
        float own = read(*element);
        if (own < 0)
            continue;
        if (priority > best)
        {
            value = own;
            best = priority;
        }
        else if (own > value)
            value = own;
    }
    return value;
}

void CalculateInputs(SceneObject& object, int axis)
{
    if (!object.ActiveInHierarchy())
        return;
    for (int i = 0; i < object.ChildCount(); ++i)
        CalculateInputs(object.Child(i), axis);
    for (auto& component : object.Components())
        if (auto element = dynamic_cast<ILayoutElement*>(component.get()); element && Live(*component))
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
    if (!object.ActiveInHierarchy())
        return;
    std::vector<ILayoutController*> others;
    for (auto& component : object.Components())
    {
        auto controller = dynamic_cast<ILayoutController*>(component.get());
        if (!controller || !Live(*component))
            continue;
        if (dynamic_cast<ILayoutSelfController*>(controller))
            Control(*controller, axis);
        else
            others.push_back(controller);
    }
    for (auto controller : others)
        Control(*controller, axis);
    for (auto child : object.ChildrenSnapshot())
        SetLayout(*child, axis);
}
}

namespace LayoutUtility
{
float GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, 0, [](auto& e) { return e.MinWidth(); })
                     : LayoutProperty(rect, 0, [](auto& e) { return e.MinHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis)
{
    float preferred = axis == 0 ? LayoutProperty(rect, 0, [](auto& e) { return e.PreferredWidth(); })
                                : LayoutProperty(rect, 0, [](auto& e) { return e.PreferredHeight(); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, 0, [](auto& e) { return e.FlexibleWidth(); })
                     : LayoutProperty(rect, 0, [](auto& e) { return e.FlexibleHeight(); });
}

bool IgnoresLayout(const RectTransform& rect)
{
    for (auto& element : rect.Owner().GetComponents<LayoutElement>())
        if (element->Enabled() && element->IgnoreLayout())
            return true;
    return false;
}
}

void ForceRebuildLayout(RectTransform& root)
{
    auto& object = root.Owner();
    for (int axis = 0; axis < 2; ++axis)
    {
        CalculateInputs(object, axis);
        SetLayout(object, axis);
    }
}
}
