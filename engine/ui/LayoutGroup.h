// Places the active children of an object one after another (Horizontal and Vertical) or in a grid,
// inside padding and with spacing between them; what is left over is shared by the child alignment.
// A group can also size its children from their own minimum, preferred and flexible sizes
// (control child size), and give every child a share of the room left over (force expand).
// Children are placed from the top left, in child order; a LayoutElement that ignores layout keeps
// its child out.
#pragma once

#include "engine/ui/LayoutElement.h"

#include <vector>

namespace Engine
{
struct RectOffset
{
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController
{
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }

protected:
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    Vector2 OwnSize() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    float PaddingOn(int axis) const { return axis == 0 ? _padding.Horizontal() : _padding.Vertical(); }
    // Fraction of the spare room that goes before the children on an axis: 0, 0.5 or 1.
    float AlignmentOnAxis(int axis) const;
    // Where the children start so that `requiredSpaceWithoutPadding` sits as the alignment asks.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `position` in from the left (axis 0) or the top (axis 1).
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    LayoutControllerEntry _entry{*this};
    Vector2 _totalMin{0};
    Vector2 _totalPreferred{0};
    Vector2 _totalFlexible{0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
}
