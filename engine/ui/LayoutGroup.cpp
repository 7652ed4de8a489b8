/*
 * Measures a group's children and then places them in its rectangle. The horizontal input pass
 * collects the children that take part; each input pass then stores minimum, preferred and
 * flexible totals for its axis. Those totals are what the group reports to its own parent, and the
 * placement pass reads them again to decide how far children grow, so inputs must run before
 * placement on the same axis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine
{
void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // The list holds plain pointers and is refilled nowhere else, so after children are added,
    // removed or switched off this pass has to run again before the others.
    _rectChildren.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i)
    {
        auto& child = Owner().Child(i);
        if (!child.ActiveInHierarchy())
            continue;
        auto rect = child.GetComponent<RectTransform>();
        if (rect && !LayoutUtility::IgnoresLayout(*rect))
            _rectChildren.push_back(rect.Get());
    }
}

Vector2 LayoutGroup::OwnSize() const
{
    auto rect = GetComponent<RectTransform>();
    return rect ? rect->Rect().Size() : Vector2(0);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    int alignment = static_cast<int>(_childAlignment);
    // The anchors are numbered row by row, three to a row, so the order of the enumerators
    // matters. MiddleRight is 5: 5 % 3 = 2 gives 1 across, 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? (alignment % 3) * 0.5f : (alignment / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    // In a width of 200 with 10 of padding on each side, content of 100 leaves 80; centred, it
    // starts at 10 + 40 = 50. Content that is too large makes the surplus negative, and centring
    // then lets it spill over both sides.
    float surplus = OwnSize()[axis] - required;
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const
{
    // The size delta serves as the size here because placing from an edge brings both anchors of
    // the axis together.
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base class fills the child list that the sums below walk through.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const
{
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (!control)
    {
        // A child whose size is not controlled asks for exactly what it has, so it is neither
        // squeezed nor stretched.
        min = preferred = child.SizeDelta()[axis];
        flexible = 0;
    }
    else
    {
        auto sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // This holds for uncontrolled children too: their slot grows, and they are aligned inside it.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis)
{
    float padding = PaddingOn(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // Across the group's direction each child has the whole room; along it they add up.
    bool across = _vertical != (axis == 1);
    for (auto child : RectChildren())
    {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across)
        {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, one more than there are gaps. Minimums of 30 and 50 with padding
    // 10 and spacing 5 come to 100, less 5 is 95. An empty group keeps just its padding.
    if (!across && !RectChildren().empty())
    {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    float size = OwnSize()[axis];
    bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool across = _vertical != (axis == 1);
    if (across)
    {
        float inner = size - PaddingOn(axis);
        for (auto child : RectChildren())
        {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With 180 of inner room, a child of minimum 50 and preferred 120 gets 120, or 180 if
            // it is flexible. With 30 it still gets 50 and overflows. The upper bound must not
            // fall below the minimum, or std::clamp is undefined.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : preferred);
            float start = StartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
        }
        return;
    }

    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleShare = 0;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0)
    {
        // With nothing flexible the whole run is shifted by the alignment; the padding comes off
        // because StartOffset adds it again. Otherwise a surplus of 60 over flexible sizes 1 and 2
        // gives a share of 20, so the children gain 20 and 40.
        if (TotalFlexibleSize(axis) == 0)
            position = StartOffset(axis, TotalPreferredSize(axis) - PaddingOn(axis));
        else
            flexibleShare = surplus / TotalFlexibleSize(axis);
    }
    // Between the minimum and preferred sizes the children grow together.
    float towardsPreferred = 0;
    // The test avoids dividing by zero. With totals of 100 and 200 and a size of 150 the factor is
    // 0.5, so a child of 20 to 60 gets 40; below 100 children keep their minimum and run past the
    // edge.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        towardsPreferred =
            std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.0f, 1.0f);
    for (auto child : RectChildren())
    {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * towardsPreferred + flexible * flexibleShare;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[axis]) * alignment);
        // The step is the slot's size, which may differ from that of an uncontrolled child.
        position += childSize + _spacing;
    }
}
}
