#include "engine/ui/ContentSizeFitter.h"

namespace Engine
{
void ContentSizeFitter::Fit(int axis)
{
    auto mode = axis == 0 ? _horizontalFit : _verticalFit;
    auto rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void AspectRatioFitter::SetLayoutHorizontal()
{
    auto rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    switch (_aspectMode)
    {
    case Engine::AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->Rect().height * _aspectRatio);
        break;
    case Engine::AspectMode::FitInParent:
    case Engine::AspectMode::EnvelopeParent: {
        auto parent = rect->ParentRect();
        if (!parent)
            break;
        Vector2 room = parent->Rect().Size();
        // Fitting takes the smaller of the two sizes the ratio allows, covering the larger.
        bool heightLimits = room.y * _aspectRatio < room.x;
        if (_aspectMode == Engine::AspectMode::EnvelopeParent)
            heightLimits = !heightLimits;
        Vector2 size = heightLimits ? Vector2(room.y * _aspectRatio, room.y) : Vector2(room.x, room.x / _aspectRatio);
        rect->SetAnchors(Vector2(0), Vector2(1));
        rect->SetAnchoredPosition(Vector2(0));
        rect->SetSizeDelta(size - room);
        break;
    }
    default:
        break;
    }
}

void AspectRatioFitter::SetLayoutVertical()
{
    auto rect = GetComponent<RectTransform>();
    if (rect && _aspectMode == Engine::AspectMode::WidthControlsHeight)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Rect().width / _aspectRatio);
}
}
