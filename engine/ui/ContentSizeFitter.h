// Sizes its own rectangle to what its content asks for: a label's text, or the sum of a layout
// group's children, so that a scroll list's content grows with its items.
#pragma once

#include "engine/ui/LayoutElement.h"

namespace Engine
{
class ContentSizeFitter : public Component, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

enum class AspectMode
{
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent,
};

// Keeps a rectangle at one width-to-height ratio: one side follows the other, or the rectangle
// fits inside its parent or covers it.
class AspectRatioFitter : public Component, public ILayoutSelfController
{
public:
    Engine::AspectMode AspectMode() const { return _aspectMode; }
    void SetAspectMode(Engine::AspectMode mode) { _aspectMode = mode; }
    // Width divided by height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = ratio > 0.001f ? ratio : 0.001f; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Engine::AspectMode _aspectMode = Engine::AspectMode::None;
    float _aspectRatio = 1;
};
}
