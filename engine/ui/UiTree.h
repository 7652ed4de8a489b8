// One walk over every canvas of the loaded scenes, shared by drawing, ray casts and the test
// driver's inspector: each canvas that draws on its own (a root, or a nested one that overrides
// sorting) with its graphics in draw order, placed, faded by their groups and clipped by their
// masks. Only active objects are visited, and a disabled canvas hides all below it.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <vector>

namespace Engine
{
class Graphic;

namespace UiTree
{
struct GraphicEntry
{
    Graphic* graphic = nullptr;
    // From the graphic's own units to pixels (or, in a world canvas, to the canvas's units).
    Matrix4 toScreen{1};
    Rect rect;
    // Every canvas group's alpha above it, multiplied.
    float alpha = 1;
    Color tint{1};
    bool greyscale = false;
    // A mask that hides its own graphic still takes presses.
    bool drawn = true;
    // It is a target, every group above it blocks ray casts, it is not faded out and its canvas
    // takes presses.
    bool hittable = false;
    std::optional<Rect> clip;

    // Whether a point in pixels lands on it, clip included.
    bool Contains(Vector2 point) const;
    // Its rectangle's bounds in pixels.
    Rect ScreenBounds() const;
};

struct CanvasUnit
{
    Canvas* canvas = nullptr;
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Matrix4 toWorld{1};
    std::vector<GraphicEntry> graphics;
};

// In draw order: camera and world canvases first, then overlay ones, each set by sortingOrder and
// then hierarchy order. `forDrawing` lets a held button sink; ray casts use the still rectangle so
// that a press does not slip off the edge it shrank away from.
std::vector<CanvasUnit> Collect(bool forDrawing);

// The bounds of a local rectangle after a transform.
Rect Bounds(const Matrix4& matrix, const Rect& rect);
}
}
