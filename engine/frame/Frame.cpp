/*
 * Fills a DrawList for one frame: the scene goes in first, then the UI art, then a copy of the
 * glyph atlas, and last the canvases' batches, converted in the order CanvasSystem holds them. The
 * textures live in a WorldSystem, so they last from frame to frame and go with the run.
 */
#include "engine/frame/Frame.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FontLibrary.h"

#include <cstring>

namespace Engine::Frame
{
namespace
{
// The frame's textures for a run: the art atlas and a copy of the glyph atlas that follows it.
struct FrameTextures : WorldSystem
{
    std::shared_ptr<const Texture> art;
    std::shared_ptr<Texture> glyphs;
    // The atlas version last copied into glyphs; while it matches, the pixel copy is skipped.
    std::uint64_t glyphVersion = 0;
};

FrameTextures& Textures()
{
    return World::Current().System<FrameTextures>();
}

std::uint64_t UseGlyphAtlas(DrawList& list)
{
    auto& textures = Textures();
    auto& atlas = FontLibrary::Current().Atlas();
    if (!textures.glyphs || textures.glyphs->Width() != atlas.Width() || textures.glyphs->Height() != atlas.Height())
    {
        // A resized atlas needs a new texture. Its version restarts at 0, so an atlas at any other
        // version is copied in below.
        textures.glyphs = std::make_shared<Texture>(TextureFormat::R8, atlas.Width(), atlas.Height());
        textures.glyphVersion = 0;
    }
    if (textures.glyphVersion != atlas.Version())
    {
        auto pixels = atlas.Pixels();
        auto& target = textures.glyphs->EditPixels();
        std::memcpy(target.data(), pixels.data(), std::min(target.size(), pixels.size()));
        textures.glyphVersion = atlas.Version();
    }
    // Registered on every call, even when no pixels changed, because the id belongs to the list
    // being built.
    auto id = list.Use(textures.glyphs);
    FontLibrary::Current().SetAtlasTextureId(id);
    return id;
}

UiDrawBatch Convert(const UiBatch& batch, const UiCanvasDraw& canvas, DrawList& list, std::uint64_t glyphTexture)
{
    UiDrawBatch drawn;
    if (batch.kind == UiQuadKind::Glyph)
    {
        drawn.mode = UiTextureMode::GlyphSdf;
        drawn.textureId = glyphTexture;
        auto& style = batch.glyphStyle;
        drawn.sdf.spread = static_cast<float>(FontLibrary::Current().Atlas().Spread());
        drawn.sdf.outlineWidth = style.outlineWidth;
        drawn.sdf.outlineColour = style.outlineColor;
        drawn.sdf.shadowColour = style.shadowColor;
        drawn.sdf.shadowOffset = style.shadowOffset;
        drawn.sdf.shadowSoftness = style.shadowSoftness;
    }
    else
        drawn.textureId = batch.textureId;
    // Position and size become two opposite corners: x 10 with width 30 spans 10 to 40.
    if (batch.clip)
        drawn.clip = UiClipRect{{batch.clip->x, batch.clip->y},
                                {batch.clip->x + batch.clip->width, batch.clip->y + batch.clip->height}};
    if (canvas.mode == RenderMode::ScreenSpaceCamera && canvas.camera)
    {
        if (auto camera = canvas.camera.As<Camera>())
        {
            // A camera that is not in the list gives a negative index, and the batch then keeps
            // its default space.
            int index = list.FindCamera(camera->DrawId());
            if (index >= 0)
            {
                drawn.space = UiSpace::Camera;
                drawn.cameraIndex = static_cast<std::size_t>(index);
                drawn.planeDistance = canvas.planeDistance;
            }
        }
    }
    drawn.quads.reserve(batch.quads.size());
    for (auto& quad : batch.quads)
    {
        UiDrawQuad out;
        out.corners = quad.corners;
        out.uvMin = quad.uv[0];
        out.uvMax = quad.uv[2];
        // Corners 0 and 2 are opposite. With uv 0 at (0, 0) and uv 2 at (1, 0.5), a rectangle has
        // uv 1 at (1, 0) and uv 3 at (0, 0.5); any other mapping must carry all four.
        bool rectangle =
            quad.uv[1] == Vector2(quad.uv[2].x, quad.uv[0].y) && quad.uv[3] == Vector2(quad.uv[0].x, quad.uv[2].y);
        if (!rectangle)
            out.cornerUvs = quad.uv;
        out.colour = quad.color;
        drawn.quads.push_back(out);
    }
    (void)list;
    return drawn;
}
}

// Lasts for the current run only, so a new run needs it set again. With null, Build adds no art.
void SetUiArt(std::shared_ptr<const Texture> atlas)
{
    Textures().art = std::move(atlas);
}

void Build(DrawList& list)
{
    // Must precede Convert, which looks up canvas cameras in this list.
    BuildDrawList(list);
    auto& textures = Textures();
    if (textures.art)
        list.Use(textures.art);
    // Laying the labels out draws their glyphs into the atlas, so the atlas is copied after.
    auto& data = CanvasSystem::Current().DrawData();
    auto glyphTexture = UseGlyphAtlas(list);
    for (auto& canvas : data.canvases)
        for (auto& batch : canvas.batches)
            list.ui.push_back(Convert(batch, canvas, list, glyphTexture));
}
}
