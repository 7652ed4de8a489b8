// Everything one frame shows, as plain data: the cameras, the meshes they see, the sun, the sky, the fog,
// the sea, the particles and the UI. The game side fills a draw list each frame and the host draws it; the
// simulation never sees the GPU. Colours are sRGB values from 0 to 1. Screen and canvas coordinates start
// at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine
{
struct DrawItem
{
    std::shared_ptr<const Mesh> mesh;
    Material material;
    glm::mat4 world{1.0f};
    std::uint32_t layer = 0; // 0 to 31, seen by the cameras whose mask has this bit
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
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// A full-screen grade over one camera's picture: multiply, add, saturation, contrast, then a vignette.
struct ColourGrade
{
    bool enabled = false;
    glm::vec3 tint{1.0f};
    glm::vec3 lift{0.0f};
    float saturation = 1.0f;
    float contrast = 1.0f;
    float vignette = 0.0f; // 0 none, 1 the corners fully in the vignette colour
    glm::vec3 vignetteColour{0.0f};
};

struct CameraView
{
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    ViewportRect viewport;
    ClearFlags clear = ClearFlags::Sky;
    glm::vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t layerMask = 0xffffffffu;
    float depth = 0.0f; // cameras draw from the lowest depth to the highest
    ColourGrade grade;
    std::uint64_t source = 0; // the scene camera it came from, so camera-space UI can find it
};

struct DirectionalLight
{
    glm::vec3 direction{0.0f, -1.0f, 0.0f}; // the way the light travels
    glm::vec3 colour{1.0f};
    float intensity = 1.0f;
};

// Light from all around: the sky's colour on surfaces facing up, the ground's on those facing down.
struct AmbientLight
{
    glm::vec3 skyColour{0.5f, 0.6f, 0.7f};
    glm::vec3 groundColour{0.3f, 0.3f, 0.3f};
    float intensity = 1.0f;
};

// Linear fog by distance from the camera: none at Start, all fog colour at End.
struct FogSettings
{
    bool enabled = false;
    glm::vec3 colour{0.5f};
    float start = 0.0f;
    float end = 1000.0f;
};

struct SkyParameters
{
    glm::vec3 zenithColour{0.2f, 0.45f, 0.85f};
    glm::vec3 horizonColour{0.6f, 0.8f, 0.95f};
    glm::vec3 sunDirection{0.0f, 0.5f, 1.0f}; // towards the sun
    glm::vec3 sunColour{1.0f, 0.95f, 0.85f};
    float sunSize = 1.2f; // angular radius of the disc, degrees
    float sunGlow = 0.5f;
    float cloudCover = 0.4f; // 0 clear, 1 overcast
    glm::vec3 cloudColour{1.0f};
    glm::vec3 cloudShadeColour{0.7f, 0.75f, 0.82f};
    float cloudSpeed = 2.0f; // drift of the cloud field, units a second
    float haze = 0.5f;       // how high above the horizon the fog colour reaches, 0 to 1

    bool operator==(const SkyParameters&) const = default;
};

// One analytic wave: a travelling sine over the surface, used for its slope only.
struct SeaWave
{
    float directionDegrees = 0.0f; // 0 runs along +z, 90 along +x
    float wavelength = 10.0f;
    float amplitude = 0.2f;
    float speed = 0.0f; // 0 takes the speed of deep-water waves of that length
};

struct SeaParameters
{
    bool enabled = false;
    float level = 0.0f;
    float extent = 4000.0f; // half size of the plane that follows the camera
    std::uint32_t layer = 4;
    std::array<SeaWave, 6> waves{{
        {20.0f, 31.0f, 0.40f, 0.0f},
        {-35.0f, 17.3f, 0.22f, 0.0f},
        {75.0f, 9.7f, 0.11f, 0.0f},
        {-80.0f, 5.3f, 0.055f, 0.0f},
        {140.0f, 3.1f, 0.03f, 0.0f},
        {-150.0f, 1.9f, 0.018f, 0.0f},
    }};
    glm::vec3 deepColour{0.02f, 0.17f, 0.27f};
    glm::vec3 scatterColour{0.05f, 0.45f, 0.5f}; // light through the wave crests
    float glitter = 1.0f;
    float reflection = 1.0f;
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
    glm::vec3 position{0.0f};
    float size = 1.0f;     // width in world units
    float rotation = 0.0f; // degrees, on the screen
    glm::vec4 colour{1.0f};
};

struct ParticleBatch
{
    ParticleShape shape = ParticleShape::SoftRound;
    std::uint64_t textureId = 0; // for Textured
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::uint32_t layer = 0;
    std::vector<Particle> particles;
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
    float spread = 12.0f;
    float outlineWidth = 0.0f;
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset{0.0f}; // atlas pixels along u and v (the glyph atlas runs v up, so y up)
    float shadowSoftness = 0.0f;
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.0f}; // alpha 0 for no shadow
};

struct UiDrawQuad
{
    // Corners bottom-left, bottom-right, top-right, top-left; a rotated quad just moves them.
    std::array<glm::vec2, 4> corners{};
    glm::vec2 uvMin{0.0f, 1.0f}; // the texture coordinate at the bottom-left corner
    glm::vec2 uvMax{1.0f, 0.0f}; // and at the top-right one
    glm::vec4 colour{1.0f};
    float depth = 0.0f; // in camera space: distance in front of the canvas plane (negative is nearer)
    // A wedge of a radial fill is no rectangle in the texture: each corner then has its own.
    std::optional<std::array<glm::vec2, 4>> cornerUvs;

    static UiDrawQuad Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& colour = glm::vec4(1.0f));
    // uvRect is (u0, v0, u1, v1) with v0 at the top of the picture, as the UI atlas reports it.
    static UiDrawQuad Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& uvRect,
                           const glm::vec4& colour);
};

struct UiClipRect
{
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

enum class UiSpace
{
    Overlay, // over everything, after all cameras
    Camera,  // on a plane in front of one camera, depth-tested among its 3D objects
};

struct UiDrawBatch
{
    std::uint64_t textureId = 0;
    UiTextureMode mode = UiTextureMode::Rgba;
    SdfStyle sdf;
    std::optional<UiClipRect> clip; // in the batch's canvas units
    UiSpace space = UiSpace::Overlay;
    std::size_t cameraIndex = 0; // into DrawList::Cameras, for UiSpace::Camera
    float planeDistance = 10.0f; // in front of that camera
    glm::vec2 canvasSize{0.0f};  // the units of the coordinates across the target or viewport; 0 is pixels
    std::vector<UiDrawQuad> quads;
};

struct DrawList
{
    float time = 0.0f; // seconds, for waves and drifting clouds
    std::vector<CameraView> cameras;
    std::vector<DrawItem> items;
    DirectionalLight light;
    AmbientLight ambient;
    FogSettings fog;
    SkyParameters sky;
    SeaParameters sea;
    std::vector<ParticleBatch> particles;
    std::vector<UiDrawBatch> ui; // drawn in the order given
    std::vector<std::shared_ptr<const Texture>> textures;
    // Shader values shared by every program, by uniform name; the textures as ids into `textures`.
    std::map<std::string, float> globalFloats;
    std::map<std::string, std::uint64_t> globalTextures;

    // Makes the texture available to this frame's materials, particles and UI, and returns its id.
    std::uint64_t Use(const std::shared_ptr<const Texture>& texture);
    const Texture* FindTexture(std::uint64_t id) const;
    // The index of the camera view made from a scene camera (CameraView::source), or -1.
    int FindCamera(std::uint64_t source) const;
    // Empties the lists and keeps the environment, ready for the next frame.
    void ClearFrame();
};
}
