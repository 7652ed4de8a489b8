// Everything one frame shows, as plain data: the cameras, the meshes they see, the sun, the sky, the fog,
// the sea, the particles and the UI. The game side fills a draw list each frame and the host draws it; the
// simulation never sees the GPU. Colours are sRGB values from 0 to 1. Screen and canvas coordinates start
// at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine
{
struct DrawItem
{
    std::shared_ptr<const Engine::Mesh> Mesh;
    Engine::Material Material;
    glm::mat4 World{1.0f};
    std::uint32_t Layer = 0; // 0 to 31, seen by the cameras whose mask has this bit
};

enum class ClearFlags
{
    Sky,         // the procedural sky behind everything
    SolidColour, // the camera's clear colour
    DepthOnly,   // keeps what earlier cameras drew: overlays, the own ship's camera
    Nothing,
};

// A part of the render target, as fractions of its size from the bottom left.
struct ViewportRect
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 1.0f;
    float Height = 1.0f;
};

// A full-screen grade over one camera's picture: multiply, add, saturation, contrast, then a vignette.
struct ColourGrade
{
    bool Enabled = false;
    glm::vec3 Tint{1.0f};
    glm::vec3 Lift{0.0f};
    float Saturation = 1.0f;
    float Contrast = 1.0f;
    float Vignette = 0.0f; // 0 none, 1 the corners fully in the vignette colour
    glm::vec3 VignetteColour{0.0f};
};

struct CameraView
{
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    ViewportRect Viewport;
    ClearFlags Clear = ClearFlags::Sky;
    glm::vec4 ClearColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t LayerMask = 0xffffffffu;
    float Depth = 0.0f; // cameras draw from the lowest depth to the highest
    ColourGrade Grade;
};

struct DirectionalLight
{
    glm::vec3 Direction{0.0f, -1.0f, 0.0f}; // the way the light travels
    glm::vec3 Colour{1.0f};
    float Intensity = 1.0f;
};

// Light from all around: the sky's colour on surfaces facing up, the ground's on those facing down.
struct AmbientLight
{
    glm::vec3 SkyColour{0.5f, 0.6f, 0.7f};
    glm::vec3 GroundColour{0.3f, 0.3f, 0.3f};
    float Intensity = 1.0f;
};

// Linear fog by distance from the camera: none at Start, all fog colour at End.
struct FogSettings
{
    bool Enabled = false;
    glm::vec3 Colour{0.5f};
    float Start = 0.0f;
    float End = 1000.0f;
};

struct SkyParameters
{
    glm::vec3 ZenithColour{0.2f, 0.45f, 0.85f};
    glm::vec3 HorizonColour{0.6f, 0.8f, 0.95f};
    glm::vec3 SunDirection{0.0f, 0.5f, 1.0f}; // towards the sun
    glm::vec3 SunColour{1.0f, 0.95f, 0.85f};
    float SunSize = 1.2f; // angular radius of the disc, degrees
    float SunGlow = 0.5f;
    float CloudCover = 0.4f; // 0 clear, 1 overcast
    glm::vec3 CloudColour{1.0f};
    glm::vec3 CloudShadeColour{0.7f, 0.75f, 0.82f};
    float CloudSpeed = 2.0f; // drift of the cloud field, units a second
    float Haze = 0.5f;       // how high above the horizon the fog colour reaches, 0 to 1
};

// One analytic wave: a travelling sine over the surface, used for its slope only.
struct SeaWave
{
    float DirectionDegrees = 0.0f; // 0 runs along +z, 90 along +x
    float Wavelength = 10.0f;
    float Amplitude = 0.2f;
    float Speed = 0.0f; // 0 takes the speed of deep-water waves of that length
};

struct SeaParameters
{
    bool Enabled = false;
    float Level = 0.0f;
    float Extent = 4000.0f; // half size of the plane that follows the camera
    std::uint32_t Layer = 4;
    std::array<SeaWave, 6> Waves{{
        {20.0f, 31.0f, 0.40f, 0.0f},
        {-35.0f, 17.3f, 0.22f, 0.0f},
        {75.0f, 9.7f, 0.11f, 0.0f},
        {-80.0f, 5.3f, 0.055f, 0.0f},
        {140.0f, 3.1f, 0.03f, 0.0f},
        {-150.0f, 1.9f, 0.018f, 0.0f},
    }};
    glm::vec3 DeepColour{0.02f, 0.17f, 0.27f};
    glm::vec3 ScatterColour{0.05f, 0.45f, 0.5f}; // light through the wave crests
    float Glitter = 1.0f;
    float Reflection = 1.0f;
};

enum class ParticleShape
{
    SoftRound,
    Smoke, // lit puffs with a ragged edge
    Fire,  // additive
    Textured,
};

struct Particle
{
    glm::vec3 Position{0.0f};
    float Size = 1.0f;     // width in world units
    float Rotation = 0.0f; // degrees, on the screen
    glm::vec4 Colour{1.0f};
};

struct ParticleBatch
{
    ParticleShape Shape = ParticleShape::SoftRound;
    std::uint64_t TextureId = 0; // for Textured
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::uint32_t Layer = 0;
    std::vector<Particle> Particles;
};

enum class UiTextureMode
{
    Rgba,          // a premultiplied RGBA texture (the UI art atlas), or none for flat colour
    GlyphCoverage, // an R8 texture of glyph coverage
    GlyphSdf,      // an R8 signed distance field: 0.5 on the edge, higher inside
};

// Text effects for GlyphSdf batches, in the glyph atlas's own terms: a field value of 0.5 lies on the
// edge, and (value - 0.5) * 2 * Spread is the distance from it in atlas pixels, positive inside. All
// widths are atlas pixels, so they scale with the text; together they must stay within Spread.
struct SdfStyle
{
    float Spread = 12.0f;
    float OutlineWidth = 0.0f;
    glm::vec4 OutlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 ShadowOffset{0.0f}; // atlas pixels along u and v (the glyph atlas runs v up, so y up)
    float ShadowSoftness = 0.0f;
    glm::vec4 ShadowColour{0.0f, 0.0f, 0.0f, 0.0f}; // alpha 0 for no shadow
};

struct UiQuad
{
    // Corners bottom-left, bottom-right, top-right, top-left; a rotated quad just moves them.
    std::array<glm::vec2, 4> Corners{};
    glm::vec2 UvMin{0.0f, 1.0f}; // the texture coordinate at the bottom-left corner
    glm::vec2 UvMax{1.0f, 0.0f}; // and at the top-right one
    glm::vec4 Colour{1.0f};
    float Depth = 0.0f; // in camera space: distance in front of the canvas plane (negative is nearer)

    static UiQuad Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& colour = glm::vec4(1.0f));
    // uvRect is (u0, v0, u1, v1) with v0 at the top of the picture, as the UI atlas reports it.
    static UiQuad Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& uvRect, const glm::vec4& colour);
};

struct UiClipRect
{
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
};

enum class UiSpace
{
    Overlay, // over everything, after all cameras
    Camera,  // on a plane in front of one camera, depth-tested among its 3D objects
};

struct UiBatch
{
    std::uint64_t TextureId = 0;
    UiTextureMode Mode = UiTextureMode::Rgba;
    SdfStyle Sdf;
    std::optional<UiClipRect> Clip; // in the batch's canvas units
    UiSpace Space = UiSpace::Overlay;
    std::size_t CameraIndex = 0; // into DrawList::Cameras, for UiSpace::Camera
    float PlaneDistance = 10.0f; // in front of that camera
    glm::vec2 CanvasSize{0.0f};  // the units of the coordinates across the target or viewport; 0 is pixels
    std::vector<UiQuad> Quads;
};

struct DrawList
{
    float Time = 0.0f; // seconds, for waves and drifting clouds
    std::vector<CameraView> Cameras;
    std::vector<DrawItem> Items;
    DirectionalLight Light;
    AmbientLight Ambient;
    FogSettings Fog;
    SkyParameters Sky;
    SeaParameters Sea;
    std::vector<ParticleBatch> Particles;
    std::vector<UiBatch> Ui; // drawn in the order given
    std::vector<std::shared_ptr<const Texture>> Textures;

    // Makes the texture available to this frame's materials, particles and UI, and returns its id.
    std::uint64_t Use(const std::shared_ptr<const Texture>& texture);
    const Texture* FindTexture(std::uint64_t id) const;
    // Empties the lists and keeps the environment, ready for the next frame.
    void ClearFrame();
};
}
