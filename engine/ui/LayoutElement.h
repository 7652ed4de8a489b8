// How big an interface object would like to be. Pictures and labels know their preferred sizes,
// layout groups add up their children's, and a LayoutElement overrides any of them: each value is
// taken from the element of highest priority that sets it (a negative value sets nothing).
// Layout groups and fitters read these to size and place rectangles.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine
{
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    // Called children first, horizontally for the whole tree and then vertically, so that a
    // height may depend on the width just given (wrapped text).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles: a group (its children) or a fitter (its own rectangle). Called
// parents first, after the inputs of the same axis are known.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// A controller of its own rectangle, which runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController
{
};

// Every layout controller component holds one of these from its making to its freeing, so that
// the canvases know which of them have layout to do: controllers are few, while the canvases hold
// thousands of objects that a search for them would visit every frame.
class LayoutControllerEntry
{
public:
    explicit LayoutControllerEntry(Component& controller);
    ~LayoutControllerEntry();
    LayoutControllerEntry(const LayoutControllerEntry&) = delete;
    LayoutControllerEntry& operator=(const LayoutControllerEntry&) = delete;

    // The controller components that exist now, in the order they were made.
    static const std::vector<Component*>& All();

private:
    Component& _controller;
};

class LayoutElement : public Component, public ILayoutElement
{
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { _layoutPriority = value; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
};

namespace LayoutUtility
{
struct Sizes
{
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};
// All three at once, the preferred never below the minimum; axis 0 is horizontal, 1 vertical.
Sizes GetSizes(const RectTransform& rect, int axis);
float GetMinSize(const RectTransform& rect, int axis);
// Never below the minimum.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether an enabled LayoutElement asks the groups to leave this object alone.
bool IgnoresLayout(const RectTransform& rect);
}

// Runs a full layout of the tree under `root` now: inputs and placement, horizontally and then
// vertically.
void ForceRebuildLayout(RectTransform& root);
}
