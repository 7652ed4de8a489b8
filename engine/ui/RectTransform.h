// The layout rectangle of an interface object, placed against its parent's rectangle: two anchors
// in the parent (fractions of its size), a pivot in the rectangle itself, the pivot's offset from
// the anchors (anchoredPosition) and how much larger the rectangle is than the anchors' span
// (sizeDelta). The root is a canvas, whose rectangle is the screen in canvas units.
//
// The object's transform stays the truth for where the pivot sits, as tweens and coin flights move
// it directly: a move made through the transform is folded into anchoredPosition the next time the
// rectangle is read, and a change of the parent's size moves the pivot so that anchoredPosition
// holds. Coordinates are y up, with the origin at the bottom left.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <array>
#include <string>

namespace Engine
{
class Canvas;

class RectTransform : public Component
{
public:
    enum class Axis
    {
        Horizontal,
        Vertical,
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    // A new interface object: a scene object with a layout rectangle, under the parent if given.
    static RectTransform& Create(const std::string& name, SceneObject* parent = nullptr);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    // Both anchors at once, the common case of a layout template.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own units, relative to the pivot.
    Engine::Rect Rect() const;
    // Bottom left, top left, top right, bottom right, in world space (pixels for screen canvases).
    std::array<Vector3, 4> WorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` away from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent exactly.
    void StretchOverParent();

    RectTransform* ParentRect() const;
    // The canvas this rectangle is drawn on: the nearest among itself and its ancestors.
    Canvas* ParentCanvas() const;

    // For the interface's own passes, which walk the tree from the top and know the parent.
    Vector2 SizeIn(Vector2 parentSize) const { return parentSize * (_anchorMax - _anchorMin) + _sizeDelta; }
    void PlaceIn(Vector2 parentSize, Vector2 parentPivot) const;
    // Places the rectangle and its ancestors, from the canvas down.
    void Sync() const { Place(SyncParents()); }

private:
    friend class Canvas;

    // The size and pivot of a parent rectangle, as its children are placed against them.
    struct Frame
    {
        Vector2 size{0};
        Vector2 pivot{0};
    };
    Frame SyncParents() const;
    // Places this rectangle in its parent and says what it is to its own children.
    Frame Place(const Frame& parent) const;
    // A change that moves the pivot: what the transform was moved to is taken first, and the pivot
    // is placed again after.
    template <class Change>
    void Edit(Change&& change)
    {
        Frame parent = SyncParents();
        Place(parent);
        change();
        Place(parent);
    }
    Vector2 ParentSize() const;
    Vector2 CurrentSize() const;
    // The screen canvas that owns this rectangle as its root, if it is one.
    Canvas* ScreenRoot() const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};
    mutable Vector2 _anchoredPosition{0};
    // The pivot point that the anchors give, and the local position written last, so that a move
    // through the transform can be told apart from a stale one.
    mutable Vector2 _reference{0};
    mutable Vector2 _placed{0};
    // The parent's rectangle as last found, while the parent is the same object.
    mutable const SceneObject* _parentObject = nullptr;
    mutable Ref<RectTransform> _parentRect;
};

// Conversions between pointer positions (pixels from the bottom left) and layout rectangles. They
// answer for screen canvases; a world-space canvas needs a camera, which the interface does not
// hold, so there they fail.
namespace RectTransformUtility
{
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
}
}
