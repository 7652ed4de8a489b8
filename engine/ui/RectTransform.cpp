/*
 * Turns anchors, pivot, size delta and anchored position into the local position of the object's
 * transform, and answers questions about the resulting rectangle. Sizes are computed by asking up
 * the parent chain, while positions are written from the topmost rectangle down, each step handing
 * its size and pivot to the next. A screen canvas at the top supplies its own size and placement
 * instead. The transform can also be moved directly, so the last placed position is remembered and
 * a difference is taken back into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <vector>

namespace Engine
{
RectTransform& RectTransform::Create(const std::string& name, SceneObject* parent)
{
    auto object = SceneObject::Create(name, parent);
    return object->AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    Edit([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    Edit([&] { _anchorMax = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Edit([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 value)
{
    Edit([&] { _pivot = value; });
}

Vector2 RectTransform::AnchoredPosition() const
{
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Edit([&] { _anchoredPosition = value; });
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    // The size does not enter the reference point that PlaceIn computes, so changing it leaves the
    // pivot where it is.
    _sizeDelta = value;
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    Edit([&] {
        // Moves the lower left corner and keeps the upper right one. On one axis with pivot 0.5,
        // size delta 100 and position 0, the corner is at -50; setting -30 gives an offset of 20,
        // size 80 and position 10, and the far corner stays at 50.
        Vector2 offset = value - (_anchoredPosition - _sizeDelta * _pivot);
        _sizeDelta -= offset;
        _anchoredPosition += offset * (Vector2(1) - _pivot);
    });
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + _sizeDelta * (Vector2(1) - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Edit([&] {
        // The mirror case: the lower left corner stays, so the position moves by the pivot's part
        // of the offset.
        Vector2 offset = value - (_anchoredPosition + _sizeDelta * (Vector2(1) - _pivot));
        _sizeDelta += offset;
        _anchoredPosition += offset * _pivot;
    });
}

Rect RectTransform::Rect() const
{
    Vector2 size = CurrentSize();
    // The pivot is the origin of local space: 200 by 100 with pivot (0.5, 0) starts at (-100, 0).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    Sync();
    auto rect = Rect();
    Matrix4 toWorld = Owner().transform.LocalToWorld();
    auto at = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    // The order is bottom left, top left, top right, bottom right.
    return {at(rect.x, rect.y), at(rect.x, rect.y + rect.height), at(rect.x + rect.width, rect.y + rect.height),
            at(rect.x + rect.width, rect.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int i = axis == Axis::Horizontal ? 0 : 1;
    // Stretched anchors already supply part of the size: across a parent of 300, a size of 250
    // needs a delta of -50. The result holds for the parent's present size and follows it if that
    // changes later.
    _sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    Edit([&] {
        _anchorMin[i] = _anchorMax[i] = fromEnd ? 1.0f : 0.0f;
        _sizeDelta[i] = size;
        // Only this axis changes. An inset of 10 and size 40 with pivot 0.5 puts the pivot 30 from
        // the edge: +30 from the left or bottom, -30 from the right or top, where inward is
        // negative.
        _anchoredPosition[i] = fromEnd ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    });
}

void RectTransform::StretchOverParent()
{
    Edit([&] {
        _anchorMin = Vector2(0);
        _anchorMax = Vector2(1);
        _sizeDelta = Vector2(0);
        _anchoredPosition = Vector2(0);
    });
}

RectTransform* RectTransform::ParentRect() const
{
    auto parent = Owner().Parent();
    if (!parent)
        return nullptr;
    // The cached rectangle counts only while the parent is the same object and the component is
    // alive. A missing one is looked up again each time, so a RectTransform added to the parent
    // later is found.
    if (parent == _parentObject)
        if (auto cached = _parentRect.Get(); cached && !cached->IsDestroyed())
            return cached;
    auto found = parent->GetComponent<RectTransform>();
    _parentObject = parent;
    _parentRect = found;
    return found.Get();
}

Canvas* RectTransform::ParentCanvas() const
{
    return Owner().GetComponentInParent<Canvas>().Get();
}

Canvas* RectTransform::ScreenRoot() const
{
    // A canvas below another rectangle is laid out like any other child, so it is not a root here.
    if (ParentRect())
        return nullptr;
    auto canvas = GetComponent<Canvas>().Get();
    return canvas && canvas->RenderMode() != RenderMode::WorldSpace ? canvas : nullptr;
}

Vector2 RectTransform::ParentSize() const
{
    auto parent = ParentRect();
    return parent ? parent->CurrentSize() : Vector2(0);
}

Vector2 RectTransform::CurrentSize() const
{
    if (auto canvas = ScreenRoot())
        return canvas->CanvasSize();
    return SizeIn(ParentSize());
}

void RectTransform::PlaceIn(Vector2 parentSize, Vector2 parentPivot) const
{
    auto& transform = Owner().transform;
    Vector3 local = transform.LocalPosition();
    // Someone moved the transform since we placed it: that move is the new anchored position.
    if (Vector2(local) != _placed)
        _anchoredPosition = Vector2(local) - _reference;
    // This is the anchor point measured from the parent's pivot. With a parent 400 wide, pivot 0.5
    // and both anchors at 1 it is 200, and an anchored position of -30 then gives 170. It must
    // change after the check above, since an outside move was made against the old reference.
    _reference = parentSize * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - parentPivot);
    Vector2 wanted = _reference + _anchoredPosition;
    if (wanted != Vector2(local))
        transform.SetLocalPosition({wanted, local.z});
    // The next call compares against this exactly, so it has to match what the transform now
    // holds.
    _placed = wanted;
}

RectTransform::Frame RectTransform::Place(const Frame& parent) const
{
    if (auto canvas = ScreenRoot())
        return {canvas->PlaceRoot(*this), _pivot};
    PlaceIn(parent.size, parent.pivot);
    return {SizeIn(parent.size), _pivot};
}

RectTransform::Frame RectTransform::SyncParents() const
{
    // Interface trees are shallow; the chain lives on the stack unless one is not.
    constexpr int Shallow = 32;
    const RectTransform* shallow[Shallow];
    std::vector<const RectTransform*> deep;
    int count = 0;
    // Parents are collected from the nearest up, but must be placed from the top down, as each
    // needs the frame of the one above. With 34 of them, indices 32 and 33 are deep[0] and
    // deep[1], and 33 goes first.
    for (auto rect = ParentRect(); rect; rect = rect->ParentRect())
    {
        if (count < Shallow)
            shallow[count] = rect;
        else
            deep.push_back(rect);
        ++count;
    }
    Frame frame;
    for (int i = count - 1; i >= 0; --i)
        frame = (i < Shallow ? shallow[i] : deep[i - Shallow])->Place(frame);
    return frame;
}

namespace RectTransformUtility
{
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint)
{
    auto canvas = rect.ParentCanvas();
    // On failure localPoint is left untouched.
    if (!canvas || canvas->RenderMode() == RenderMode::WorldSpace)
        return false;
    rect.Sync();
    // The screen point is used directly as a world position with z 0, so pixels and world units
    // have to coincide on these canvases.
    Vector4 local = rect.Owner().transform.WorldToLocal() * Vector4(screenPoint, 0, 1);
    localPoint = Vector2(local);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    Vector2 local;
    // The conversion must come first: local has no value to test until it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}
}
}
