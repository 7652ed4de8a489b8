// What the interface hands the renderer each frame: for every canvas in draw order, its quads in
// batches that share a texture and a way of drawing. Screen canvases give corners in pixels from the
// bottom left; a world-space canvas gives them in its own units, and toWorld places them.
//
// Corners and texture coordinates go bottom left, bottom right, top right, top left for a
// rectangle. A radial fill cuts wedges whose corners are not a rectangle (and may repeat one
// corner, making a triangle), so each corner carries its own texture coordinate and the quads are
// drawn without face culling.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Space.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{
struct UiQuad
{
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uv{};
    // The graphic's colour with every canvas group's alpha above it applied.
    Color color{1};
    // Every pixel it covers comes out with the colour's own alpha: plain colour, or a part of a
    // picture without one translucent texel within reach of the filter.
    bool solid = false;
};

enum class UiQuadKind
{
    // From the interface art atlas (or plain colour when the texture is 0).
    Image,
    // Signed distance fields from the glyph atlas.
    Glyph,
};

enum class UiBlend
{
    Normal,
    Additive,
};

// The look of a glyph batch: the outline and the shadow that the distance field shader draws. The
// widths and offsets are in pixels of the glyph atlas, so they grow with the text.
struct UiGlyphStyle
{
    Color outlineColor{0, 0, 0, 1};
    // 0 draws no outline.
    float outlineWidth = 0;
    // Alpha 0 draws no shadow.
    Color shadowColor{0, 0, 0, 0};
    // y up.
    Vector2 shadowOffset{0};
    float shadowSoftness = 0;

    bool operator==(const UiGlyphStyle&) const = default;
};

struct UiBatch
{
    std::uint64_t textureId = 0;
    UiQuadKind kind = UiQuadKind::Image;
    UiBlend blend = UiBlend::Normal;
    // Drawn without colour: a control that is switched off.
    bool greyscale = false;
    UiGlyphStyle glyphStyle;
    // In the same pixels as the corners: nothing outside it shows.
    std::optional<Rect> clip;
    std::vector<UiQuad> quads;
};

struct UiCanvasDraw
{
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    // For camera-space canvases: the camera and how far in front of it the panels lie.
    Ref<Camera> camera;
    float planeDistance = 0;
    int sortingOrder = 0;
    // Identity for screen canvases; the canvas's place in the world otherwise.
    Matrix4 toWorld{1};
    std::vector<UiBatch> batches;
};

struct UiDrawData
{
    int screenWidth = 0;
    int screenHeight = 0;
    // Camera and world canvases first (they draw with the scene), then the overlay ones.
    std::vector<UiCanvasDraw> canvases;
};
}
