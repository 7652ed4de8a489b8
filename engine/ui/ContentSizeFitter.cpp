/*
 * Turns a fit mode into a rectangle size, for one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace Engine
{
void ContentSizeFitter::Fit(int axis)
{
    auto mode = axis == 0 ? _horizontalFit : _verticalFit;
    auto rect = GetComponent<RectTransform>();
    // An unconstrained axis is not measured, so its size stays as it was set elsewhere.
    if (mode == FitMode::Unconstrained || !rect)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}
}
