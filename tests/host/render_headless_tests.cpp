// Known frames drawn off-screen and read back: the sky, unlit colour, fog, layers, camera order, UI clip
// rectangles and depth, the colour grade, re-uploads after a change, and the errors for broken shaders.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawing.h"
#include "host/headless/OffscreenGl.h"
#include "host/render/AssetFolder.h"
#include "host/render/GlRenderer.h"
#include "tests/support/GameTest.h"

namespace
{
using namespace Engine;

constexpr int Size = 64;

class RenderHeadless : public ::testing::Test
{
protected:
    Host::OffscreenGl Gl{Size, Size, 4};
    Host::GlRenderer Renderer{Host::AssetFolder() / "shaders"};

    // A camera at eye height looking along +z at the horizon.
    static CameraView LevelCamera(ClearFlags clear = ClearFlags::SolidColour)
    {
        CameraView camera;
        glm::vec3 eye{0.0f, 10.0f, 0.0f};
        camera.view = glm::lookAtLH(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
        camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 5000.0f);
        camera.clear = clear;
        camera.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
        return camera;
    }

    static DrawItem BoxAt(const glm::vec3& position, const glm::vec4& colour, float size = 2.0f,
                          MaterialKind kind = MaterialKind::Unlit)
    {
        static auto box = std::make_shared<Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
        Material material;
        material.kind = kind;
        material.colour = colour;
        return {box, material, glm::translate(glm::mat4(1.0f), position) * glm::scale(glm::mat4(1.0f), glm::vec3(size)),
                0};
    }

    std::vector<std::uint8_t> Draw(const DrawList& list)
    {
        Renderer.Render(list, Gl.Target());
        return Gl.ReadRgba();
    }

    // x from the left, y from the top, as the picture is read back.
    static glm::vec3 At(const std::vector<std::uint8_t>& rgba, int x, int y)
    {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

::testing::AssertionResult NearColour(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
{
    float distance = glm::length(actual - expected);
    if (distance <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the colour is (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), not (" << expected.r << ", " << expected.g << ", " << expected.b
                                         << "): off by " << distance;
}

TEST_F(RenderHeadless, SkyAboveTheHorizonAndFogColourBelowIt)
{
    DrawList list;
    list.cameras.push_back(LevelCamera(ClearFlags::Sky));
    list.fog = {true, {0.9f, 0.6f, 0.3f}, 10.0f, 100.0f};
    list.sky.zenithColour = list.sky.horizonColour = {0.1f, 0.3f, 0.9f};
    list.sky.cloudCover = 0.0f;
    list.sky.sunGlow = 0.0f;
    list.sky.sunDirection = {0.0f, 0.3f, -1.0f}; // behind the camera
    list.sky.haze = 0.0f;
    auto rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, 4), glm::vec3(0.1f, 0.3f, 0.9f), 0.03f));
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, Size - 4), glm::vec3(0.9f, 0.6f, 0.3f), 0.03f));
    // A one-sided mesh drawn before it, and no sea between, leaves the sky whole.
    list.items.push_back(BoxAt({0.0f, 10.0f, 5.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 1.0f));
    rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, 4), glm::vec3(0.1f, 0.3f, 0.9f), 0.03f));
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, Size / 2), glm::vec3(0.0f, 1.0f, 0.0f), 0.03f));
}

TEST_F(RenderHeadless, UnlitColourFogAndLayers)
{
    const glm::vec3 fog{0.2f, 0.8f, 0.4f};
    DrawList list;
    list.cameras.push_back(LevelCamera());
    list.fog = {true, fog, 100.0f, 300.0f};
    list.items.push_back(BoxAt({0.0f, 10.0f, 20.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 4.0f));
    // Left: halfway into the fog; right: past its end.
    list.items.push_back(BoxAt({-60.0f, 10.0f, 200.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, 40.0f));
    list.items.push_back(BoxAt({150.0f, 10.0f, 600.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 80.0f));
    // On a layer this camera does not see.
    DrawItem hidden = BoxAt({0.0f, 3.0f, 20.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, 4.0f);
    hidden.layer = 5;
    list.cameras[0].layerMask = ~(1u << 5);
    list.items.push_back(hidden);
    auto rgba = Draw(list);

    EXPECT_TRUE(NearColour(At(rgba, Size / 2, Size / 2), glm::vec3(1.0f, 0.0f, 0.0f), 0.02f));
    // Fog goes by distance from the eye: the middle of the near face is this far into it.
    float into = (glm::length(glm::vec2(60.0f, 180.0f)) - 100.0f) / 200.0f;
    glm::vec3 halfway = glm::mix(glm::vec3(0.0f, 0.0f, 1.0f), fog, into);
    glm::vec4 left = list.cameras[0].projection * list.cameras[0].view * glm::vec4(-60.0f, 10.0f, 180.0f, 1.0f);
    int leftX = static_cast<int>((left.x / left.w * 0.5f + 0.5f) * Size);
    EXPECT_TRUE(NearColour(At(rgba, leftX, Size / 2), halfway, 0.03f));
    glm::vec4 right = list.cameras[0].projection * list.cameras[0].view * glm::vec4(150.0f, 10.0f, 560.0f, 1.0f);
    int rightX = static_cast<int>((right.x / right.w * 0.5f + 0.5f) * Size);
    EXPECT_TRUE(NearColour(At(rgba, rightX, Size / 2), fog, 0.02f));
    // Where the hidden box would be, only the clear colour.
    glm::vec4 below = list.cameras[0].projection * list.cameras[0].view * glm::vec4(0.0f, 3.0f, 18.0f, 1.0f);
    int belowY = static_cast<int>((0.5f - below.y / below.w * 0.5f) * Size);
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, belowY), glm::vec3(0.0f), 0.02f));
    EXPECT_EQ(Renderer.Stats().culledItems, 0);
}

TEST_F(RenderHeadless, CamerasDrawInDepthOrderIntoTheirViewports)
{
    DrawList list;
    CameraView overlay = LevelCamera(ClearFlags::DepthOnly);
    overlay.depth = 5.0f;
    overlay.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    overlay.layerMask = 1u << 2;
    list.cameras.push_back(overlay); // listed first, drawn last
    CameraView main = LevelCamera();
    main.clearColour = {0.0f, 0.0f, 1.0f, 1.0f};
    main.layerMask = 1u << 0;
    list.cameras.push_back(main);
    DrawItem green = BoxAt({0.0f, 10.0f, 5.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 2.0f);
    green.layer = 2;
    list.items.push_back(green);
    auto rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, 4, Size / 2), glm::vec3(0.0f, 0.0f, 1.0f), 0.02f));
    // The overlay's viewport is the right half, and its own view centre lies in the middle of that half.
    EXPECT_TRUE(NearColour(At(rgba, Size * 3 / 4, Size / 2), glm::vec3(0.0f, 1.0f, 0.0f), 0.02f));
    EXPECT_TRUE(NearColour(At(rgba, Size / 2 + 1, 2), glm::vec3(0.0f, 0.0f, 1.0f), 0.02f));
}

TEST_F(RenderHeadless, ACameraThatALaterOneClearsOverInFullIsNotDrawn)
{
    // A scene's camera left under another scene's full-screen camera, and a half-screen one that
    // still shows on the left.
    DrawList list;
    CameraView under = LevelCamera();
    under.depth = -10.0f;
    under.clearColour = {1.0f, 0.0f, 0.0f, 1.0f};
    list.cameras.push_back(under);
    CameraView half = LevelCamera();
    half.depth = -5.0f;
    half.clearColour = {0.0f, 1.0f, 0.0f, 1.0f};
    list.cameras.push_back(half);
    CameraView over = LevelCamera();
    over.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    over.clearColour = {0.0f, 0.0f, 1.0f, 1.0f};
    list.cameras.push_back(over);
    list.items.push_back(BoxAt({0.0f, 10.0f, 20.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 4.0f));
    auto rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, 2, 2), glm::vec3(0.0f, 1.0f, 0.0f), 0.02f));
    EXPECT_TRUE(NearColour(At(rgba, Size - 2, 2), glm::vec3(0.0f, 0.0f, 1.0f), 0.02f));
    // The box once for the half-screen camera and once for the right one, none for the one under both,
    // and the multisampled picture's resolve.
    EXPECT_EQ(Renderer.Stats().drawCalls, 3);

    // Keeping the depth only, the later camera draws over the earlier picture, which must be there.
    list.cameras[0].viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    list.cameras[1].clear = ClearFlags::DepthOnly;
    list.cameras[2].clear = ClearFlags::DepthOnly;
    rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, 2, 2), glm::vec3(1.0f, 0.0f, 0.0f), 0.02f));
    EXPECT_EQ(Renderer.Stats().drawCalls, 4);
}

TEST_F(RenderHeadless, UiClipRectanglesCanvasUnitsAndOrientation)
{
    DrawList list;
    list.cameras.push_back(LevelCamera());
    UiDrawBatch batch;
    batch.canvasSize = {100.0f, 100.0f};
    batch.clip = UiClipRect{{0.0f, 0.0f}, {50.0f, 100.0f}};
    batch.quads.push_back(UiDrawQuad::Rect({0.0f, 50.0f}, {100.0f, 100.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
    list.ui.push_back(batch);
    UiDrawBatch later; // drawn after, over the first
    later.quads.push_back(UiDrawQuad::Rect({0.0f, 0.0f}, {8.0f, 8.0f}, {1.0f, 1.0f, 1.0f, 0.5f}));
    list.ui.push_back(later);
    auto rgba = Draw(list);
    // The quad covers the top half of the canvas; the clip keeps only its left half.
    EXPECT_TRUE(NearColour(At(rgba, 8, 8), glm::vec3(1.0f, 0.0f, 0.0f), 0.02f));
    EXPECT_TRUE(NearColour(At(rgba, Size - 8, 8), glm::vec3(0.0f), 0.02f));
    EXPECT_TRUE(NearColour(At(rgba, 8, Size - 20), glm::vec3(0.0f), 0.02f));
    // Without a canvas size, coordinates are pixels from the bottom left; half alpha blends.
    EXPECT_TRUE(NearColour(At(rgba, 3, Size - 3), glm::vec3(0.5f), 0.03f));
}

TEST_F(RenderHeadless, DistanceFieldTextHasFillOutlineAndShadow)
{
    // A field whose edge runs down the middle, inside to the left, one texel to a pixel.
    auto field = std::make_shared<Texture>(TextureFormat::R8, Size, 1);
    const float spread = 16.0f;
    for (int x = 0; x < Size; ++x)
        field->EditPixels()[x] =
            static_cast<std::uint8_t>(std::clamp(0.5f + (31.5f - x) / (2.0f * spread), 0.0f, 1.0f) * 255.0f + 0.5f);
    DrawList list;
    list.cameras.push_back(LevelCamera());
    UiDrawBatch text;
    text.mode = UiTextureMode::GlyphSdf;
    text.textureId = list.Use(field);
    text.sdf = {spread, 8.0f, {1.0f, 0.0f, 0.0f, 1.0f}, {8.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f, 1.0f}};
    text.quads.push_back(UiDrawQuad::Rect({0.0f, 0.0f}, {float(Size), float(Size)}, {1.0f, 1.0f, 1.0f, 1.0f}));
    list.ui.push_back(text);
    auto rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, 20, Size / 2), glm::vec3(1.0f), 0.03f)) << "fill";
    EXPECT_TRUE(NearColour(At(rgba, 36, Size / 2), glm::vec3(1.0f, 0.0f, 0.0f), 0.03f)) << "outline";
    EXPECT_TRUE(NearColour(At(rgba, 44, Size / 2), glm::vec3(0.0f, 0.0f, 1.0f), 0.03f)) << "shadow";
    EXPECT_TRUE(NearColour(At(rgba, 54, Size / 2), glm::vec3(0.0f), 0.03f)) << "background";
}

TEST_F(RenderHeadless, CameraSpaceUiSitsAmongTheWorldAtItsPlaneDistance)
{
    for (float plane : {3.0f, 30.0f})
    {
        DrawList list;
        list.cameras.push_back(LevelCamera());
        list.items.push_back(BoxAt({0.0f, 10.0f, 10.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 4.0f));
        UiDrawBatch panel;
        panel.space = UiSpace::Camera;
        panel.cameraIndex = 0;
        panel.planeDistance = plane;
        panel.quads.push_back(UiDrawQuad::Rect({0.0f, 0.0f}, {float(Size), float(Size)}, {0.0f, 1.0f, 1.0f, 1.0f}));
        list.ui.push_back(panel);
        auto rgba = Draw(list);
        glm::vec3 expected = plane < 10.0f ? glm::vec3(0.0f, 1.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
        EXPECT_TRUE(NearColour(At(rgba, Size / 2, Size / 2), expected, 0.02f)) << "plane at " << plane;
        EXPECT_TRUE(NearColour(At(rgba, 2, 2), glm::vec3(0.0f, 1.0f, 1.0f), 0.02f)) << "plane at " << plane;
    }
}

TEST_F(RenderHeadless, ColourGradeTintsOnlyItsCamera)
{
    DrawList list;
    CameraView camera = LevelCamera();
    camera.clearColour = {1.0f, 1.0f, 1.0f, 1.0f};
    camera.grade.enabled = true;
    camera.grade.tint = {0.2f, 0.8f, 0.7f};
    list.cameras.push_back(camera);
    UiDrawBatch marker; // overlay UI comes after the grade and keeps its colour
    marker.quads.push_back(UiDrawQuad::Rect({0.0f, 0.0f}, {8.0f, 8.0f}, {1.0f, 1.0f, 1.0f, 1.0f}));
    list.ui.push_back(marker);
    auto rgba = Draw(list);
    EXPECT_TRUE(NearColour(At(rgba, Size / 2, Size / 2), glm::vec3(0.2f, 0.8f, 0.7f), 0.02f));
    EXPECT_TRUE(NearColour(At(rgba, 2, Size - 2), glm::vec3(1.0f), 0.02f));
}

// The last camera's grade is drawn after the resolve, an earlier one's in the multisampled picture;
// either way it tints its own viewport and nothing another camera drew.
TEST_F(RenderHeadless, AGradeTintsItsViewportWhetherItsCameraIsDrawnLastOrNot)
{
    const glm::vec3 tint{0.2f, 0.8f, 0.7f};
    for (bool gradedLast : {true, false})
    {
        SCOPED_TRACE(gradedLast ? "graded camera last" : "graded camera first");
        DrawList list;
        CameraView white = LevelCamera();
        white.clearColour = {1.0f, 1.0f, 1.0f, 1.0f};
        CameraView half = LevelCamera(ClearFlags::DepthOnly);
        half.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
        half.depth = 1.0f;
        half.layerMask = 1u << 2;
        (gradedLast ? half : white).grade.enabled = true;
        (gradedLast ? half : white).grade.tint = tint;
        list.cameras = {white, half};
        DrawItem green = BoxAt({0.0f, 10.0f, 5.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, 2.0f);
        green.layer = 2;
        list.items.push_back(green);
        auto rgba = Draw(list);
        glm::vec3 left = At(rgba, 4, Size / 2), rightEdge = At(rgba, Size - 3, 3),
                  box = At(rgba, Size * 3 / 4, Size / 2);
        if (gradedLast)
        {
            EXPECT_TRUE(NearColour(left, glm::vec3(1.0f), 0.02f)) << "outside the graded viewport";
            EXPECT_TRUE(NearColour(rightEdge, tint, 0.02f));
            EXPECT_TRUE(NearColour(box, glm::vec3(0.0f, 0.8f, 0.0f), 0.02f));
        }
        else
        {
            EXPECT_TRUE(NearColour(left, tint, 0.02f));
            EXPECT_TRUE(NearColour(rightEdge, tint, 0.02f)) << "the later camera draws over the graded picture";
            EXPECT_TRUE(NearColour(box, glm::vec3(0.0f, 1.0f, 0.0f), 0.02f)) << "drawn after the grade";
        }
    }
}

// The sky of a camera that draws alone over the whole picture is shaded once a pixel, under the resolved
// world. A grade in place, here one that changes nothing, keeps the sky among the world's samples: the two
// must agree at the edges of a mesh against the sky, on an opaque mesh whose alpha is below one, and under
// see-through surfaces, added light, fire and camera-space UI over it (away from saturation, where they
// may part).
TEST_F(RenderHeadless, TheSkyUnderTheResolvedWorldLooksAsTheSkyDrawnAmongIt)
{
    DrawList list;
    list.cameras.push_back(LevelCamera(ClearFlags::Sky));
    list.fog = {false, {0.9f, 0.6f, 0.3f}, 10.0f, 100.0f};
    list.sky.zenithColour = {0.1f, 0.2f, 0.6f};
    list.sky.horizonColour = {0.3f, 0.45f, 0.7f};
    list.sky.sunDirection = {-0.6f, 0.5f, 1.0f};
    list.sky.cloudCover = 0.6f;
    // Turned, so that its edges cross pixels at a slant; all of it above the horizon.
    DrawItem hull = BoxAt({-2.5f, 12.5f, 9.0f}, {0.1f, 0.5f, 0.2f, 0.8f}, 2.5f);
    hull.world = hull.world * glm::rotate(glm::mat4(1.0f), glm::radians(25.0f), glm::vec3(0.3f, 0.5f, 1.0f));
    DrawItem glass = BoxAt({2.5f, 11.0f, 9.0f}, {0.9f, 0.2f, 0.2f, 0.5f}, 2.0f);
    glass.material.blend = BlendMode::Transparent;
    DrawItem glow = BoxAt({-0.6f, 13.8f, 9.0f}, {0.3f, 0.2f, 0.1f, 1.0f}, 2.0f);
    glow.material.blend = BlendMode::Additive;
    list.items = {hull, glass, glow};
    ParticleBatch fire;
    fire.shape = ParticleShape::Fire;
    fire.particles.push_back({{3.2f, 14.2f, 9.0f}, 2.0f, 0.0f, {0.5f, 0.5f, 0.5f, 1.0f}});
    list.particles.push_back(fire);
    UiDrawBatch panel;
    panel.space = UiSpace::Camera;
    panel.planeDistance = 3.0f;
    panel.quads.push_back(UiDrawQuad::Rect({2.0f, 44.0f}, {14.0f, 62.0f}, {0.2f, 0.1f, 0.4f, 0.6f}));
    list.ui.push_back(panel);
    const auto under = Draw(list);

    DrawList among = list;
    among.cameras[0].grade.enabled = true;
    CameraView after = LevelCamera(ClearFlags::DepthOnly);
    after.depth = 1.0f;
    after.layerMask = 0;
    among.cameras.push_back(after);
    const auto reference = Draw(among);

    int worst = 0, worstAt = 0, edges = 0;
    const glm::vec3 hullColour = glm::vec3(0.1f, 0.5f, 0.2f) * 0.8f;
    for (std::size_t i = 0; i < under.size(); i += 4)
    {
        for (std::size_t c = 0; c < 3; ++c)
        {
            int difference = std::abs(int(under[i + c]) - int(reference[i + c]));
            if (difference > worst)
                worst = difference, worstAt = int(i / 4);
        }
        // Pixels part hull, part sky, left of the rest: neither the hull's flat colour nor the sky's blue.
        glm::vec3 colour = glm::vec3(under[i], under[i + 1], under[i + 2]) / 255.0f;
        int x = int(i / 4) % Size, y = int(i / 4) / Size;
        if (x < Size / 3 && y < Size / 2 && glm::length(colour - hullColour) > 0.1f && colour.b < 0.75f)
            ++edges;
    }
    EXPECT_LE(worst, 2) << "at pixel " << worstAt % Size << ", " << worstAt / Size;
    EXPECT_GT(edges, 0) << "no edge of the hull against the sky";
}

// The sea reads the sky it mirrors from a small picture made each frame, the one its predecessor made
// when the sky is the same. It must mirror the sky's own side (a low sun on the left brightens the left
// of a calm sea) and never the sky of an earlier frame.
TEST_F(RenderHeadless, TheSeaMirrorsItsOwnFramesSky)
{
    DrawList list;
    list.cameras.push_back(LevelCamera(ClearFlags::Sky));
    list.cameras[0].view =
        glm::lookAtLH(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, 6.0f, 20.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    list.sea.enabled = true;
    for (auto& wave : list.sea.waves)
        wave.amplitude = 0.0f;
    list.sea.glitter = 0.0f;
    list.sky.zenithColour = list.sky.horizonColour = {0.2f, 0.3f, 0.5f};
    list.sky.sunColour = {1.0f, 0.9f, 0.6f};
    list.sky.sunGlow = 3.0f;
    list.sky.cloudCover = 0.0f;
    list.sky.haze = 0.0f;
    auto brightness = [&](const std::vector<std::uint8_t>& rgba, int x0, int x1) {
        float sum = 0.0f;
        for (int y = Size * 3 / 8; y < Size * 5 / 8; ++y)
            for (int x = x0; x < x1; ++x)
                sum += glm::dot(At(rgba, x, y), glm::vec3(1.0f));
        return sum;
    };
    for (float side : {-1.0f, 1.0f})
    {
        list.sky.sunDirection = {side, 0.15f, 1.0f};
        auto rgba = Draw(list);
        float left = brightness(rgba, 0, Size / 3), right = brightness(rgba, Size * 2 / 3, Size);
        EXPECT_GT(side < 0.0f ? left : right, (side < 0.0f ? right : left) * 1.2f) << "sun on side " << side;
    }

    // The same sky in turn, then another: each frame as a renderer drawing it alone shows it.
    auto alone = [&](const DrawList& frame) {
        Host::GlRenderer fresh{Host::AssetFolder() / "shaders"};
        fresh.Render(frame, Gl.Target());
        return Gl.ReadRgba();
    };
    auto worst = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            most = std::max(most, std::abs(int(a[i]) - int(b[i])));
        return most;
    };
    list.sky.cloudCover = 0.7f;
    Draw(list);
    auto again = Draw(list);
    EXPECT_LE(worst(again, alone(list)), 1);
    DrawList sunset = list;
    sunset.sky.zenithColour = {0.5f, 0.2f, 0.3f};
    sunset.sky.horizonColour = {0.9f, 0.4f, 0.2f};
    auto changed = Draw(sunset);
    EXPECT_LE(worst(changed, alone(sunset)), 1);
    EXPECT_GT(worst(changed, again), 40);
}

// Plain painted surfaces (lit, smooth, untextured) have a program of their own; whatever the fog, glow
// or caustics, they must shade exactly as the same surface does through the general one.
TEST_F(RenderHeadless, APlainPaintedSurfaceShadesAsTheGeneralProgramDoes)
{
    auto white = std::make_shared<Texture>(TextureFormat::Rgba8, 1, 1);
    white->EditPixels() = {255, 255, 255, 255};
    auto ball = std::make_shared<Mesh>(MeshBuilder::Sphere(1.0f, 24, 16));
    struct Case
    {
        const char* name;
        float height;
        bool fog;
        glm::vec3 emission;
        float caustics;
    };
    const Case cases[] = {
        {"lit in the fog", 10.0f, true, glm::vec3(0.0f), 0.0f},
        {"glowing without fog", 10.0f, false, glm::vec3(0.2f, 0.1f, 0.0f), 0.0f},
        {"under the caustics", -4.0f, true, glm::vec3(0.0f), 0.9f},
    };
    for (const Case& c : cases)
    {
        auto frame = [&](bool textured) {
            DrawList list;
            list.cameras.push_back(LevelCamera());
            list.cameras[0].view = glm::lookAtLH(glm::vec3(0.0f, c.height, 0.0f), glm::vec3(0.0f, c.height, 1.0f),
                                                 glm::vec3(0.0f, 1.0f, 0.0f));
            list.fog = {true, glm::vec3(0.2f, 0.5f, 0.6f), 5.0f, 40.0f};
            list.light.direction = glm::normalize(glm::vec3(0.4f, -0.8f, 0.5f));
            for (const char* name : {"_CausticsScale_1", "_CausticsScale_2", "_CausticsSpeed_1", "_CausticsSpeed_2",
                                     "_GlobalScale", "_GlobalSpeed"})
                list.globalFloats[name] = 0.5f;
            list.globalFloats["_CausticsWave1_Multiply"] = c.caustics;
            DrawItem item = BoxAt({0.0f, c.height, 12.0f}, {0.8f, 0.5f, 0.3f, 1.0f}, 5.0f, MaterialKind::Lit);
            item.mesh = ball;
            item.material.fog = c.fog;
            item.material.emission = c.emission;
            if (textured)
                item.material.textureId = list.Use(white);
            list.items.push_back(item);
            return Draw(list);
        };
        auto plain = frame(false), general = frame(true);
        int differing = 0, lit = 0;
        for (std::size_t i = 0; i < plain.size(); ++i)
        {
            differing += std::abs(int(plain[i]) - int(general[i])) > 1 ? 1 : 0;
            lit += plain[i] > 0 && i % 4 != 3 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_GT(lit, 0) << c.name << ": the ball is in the picture";
    }
}

TEST_F(RenderHeadless, TexturesAndMeshesUploadAgainOnlyWhenTheirVersionMoves)
{
    auto texture = std::make_shared<Texture>(TextureFormat::Rgba8, 2, 2);
    auto paint = [&](std::uint8_t r, std::uint8_t g) {
        std::vector<std::uint8_t>& pixels = texture->EditPixels();
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            pixels[i] = r, pixels[i + 1] = g, pixels[i + 2] = 0, pixels[i + 3] = 255;
    };
    paint(255, 0);
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({4.0f, 4.0f, 1.0f}));

    auto frame = [&] {
        DrawList list;
        list.cameras.push_back(LevelCamera());
        DrawItem item = BoxAt({0.0f, 10.0f, 10.0f}, glm::vec4(1.0f));
        item.mesh = mesh;
        item.material.textureId = list.Use(texture);
        list.items.push_back(item);
        return Draw(list);
    };
    EXPECT_TRUE(NearColour(At(frame(), Size / 2, Size / 2), glm::vec3(1.0f, 0.0f, 0.0f), 0.02f));
    EXPECT_EQ(Renderer.Stats().textureUploads, 1);
    EXPECT_EQ(Renderer.Stats().meshUploads, 1);

    frame();
    EXPECT_EQ(Renderer.Stats().textureUploads, 0);
    EXPECT_EQ(Renderer.Stats().meshUploads, 0);

    paint(0, 255);
    for (MeshVertex& v : mesh->vertices)
        v.colour = {1.0f, 1.0f, 0.0f, 1.0f};
    mesh->MarkChanged();
    EXPECT_TRUE(NearColour(At(frame(), Size / 2, Size / 2), glm::vec3(0.0f, 1.0f, 0.0f), 0.02f));
    EXPECT_EQ(Renderer.Stats().textureUploads, 1);
    EXPECT_EQ(Renderer.Stats().meshUploads, 1);

    // A new size goes up whole.
    texture->Resize(4, 4);
    paint(0, 0);
    EXPECT_TRUE(NearColour(At(frame(), Size / 2, Size / 2), glm::vec3(0.0f), 0.02f));
    EXPECT_EQ(Renderer.Stats().textureUploads, 1);
}

TEST(RenderShaders, AMissingOrBrokenShaderFileIsNamedInTheError)
{
    Host::OffscreenGl gl(8, 8, 1);
    std::filesystem::path shipped = Host::AssetFolder() / "shaders";
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "korvane_render_shader_test";
    struct Case
    {
        const char* Spoil;
        const char* Replacement; // nullptr removes the file
        const char* Named;
    };
    const Case cases[] = {
        {"sea.frag", nullptr, "sea.frag"},
        {"sky.glsl", nullptr, "sky.glsl"}, // pulled in by an include
        {"ui.frag", "#version 300 es\nvoid main() { broken }\n", "ui.frag"},
        {"post.vert", "#version 300 es\n#include \"../../secret\"\nvoid main() {}\n", "post.vert"},
    };
    for (const Case& c : cases)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(shipped, folder);
        std::filesystem::remove(folder / c.Spoil);
        if (c.Replacement)
            std::ofstream(folder / c.Spoil) << c.Replacement;
        try
        {
            Host::GlRenderer renderer(folder);
            ADD_FAILURE() << "no error with " << c.Spoil << " spoilt";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Named), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
    EXPECT_NO_THROW(Host::GlRenderer{shipped});
}

TEST(RenderShaders, ASharedFloatReachesEveryProgramThatDeclaresIt)
{
    Host::OffscreenGl gl(Size, Size, 1);
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane_shared_float_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(Host::AssetFolder() / "shaders", folder);
    // Meshes come out in the shared value's grey.
    std::ifstream in(folder / "lit.frag");
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    auto replace = [&](const std::string& from, const std::string& to) {
        auto at = source.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        source.replace(at, from.size(), to);
    };
    replace("out vec4 fragColour;", "out vec4 fragColour;\nuniform float _Shade;");
    replace("fragColour = vec4(colour * base.a, base.a);", "fragColour = vec4(vec3(_Shade), 1.0);");
    std::ofstream(folder / "lit.frag") << source;

    {
        Host::GlRenderer renderer(folder);
        CameraView camera;
        camera.view = glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
        camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
        camera.clear = ClearFlags::SolidColour;
        static auto box = std::make_shared<Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
        DrawList list;
        list.cameras.push_back(camera);
        list.items.push_back({box, Material{}, glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 5.0f}), 0});
        auto centre = [&] {
            renderer.Render(list, gl.Target());
            auto rgba = gl.ReadRgba();
            return rgba[(static_cast<std::size_t>(Size / 2) * Size + Size / 2) * 4] / 255.0f;
        };
        list.globalFloats["_Shade"] = 0.5f;
        list.globalFloats["_NotDeclaredAnywhere"] = 3.0f;
        EXPECT_NEAR(centre(), 0.5f, 0.02f);
        list.globalFloats["_Shade"] = 0.25f;
        EXPECT_NEAR(centre(), 0.25f, 0.02f) << "each frame sets the value again";
    }
    std::filesystem::remove_all(folder);
}

class RenderSceneDrawn : public Testing::WorldTest
{
protected:
    Host::OffscreenGl gl{Size, Size, 4};
    Host::GlRenderer renderer{Host::AssetFolder() / "shaders"};
};

TEST_F(RenderSceneDrawn, ComponentsAndRenderSettingsReachThePicture)
{
    Input::FeedScreenSize(Size, Size);
    auto eye = SceneObject::Create("Camera");
    eye->transform.SetPosition({0.0f, 2.0f, 0.0f});
    eye->transform.SetEulerAngles({10.0f, 0.0f, 0.0f});
    eye->AddComponent<Camera>().farClipPlane = 2000.0f;
    auto sun = SceneObject::Create("Sun");
    sun->transform.SetEulerAngles({50.0f, 180.0f, 0.0f});
    sun->AddComponent<Light>();

    // A textured crate straight ahead, and two patches of water below: the left one with a look of its
    // own.
    auto crateTexture = std::make_shared<Texture>(TextureFormat::Rgba8, 1, 1);
    crateTexture->EditPixels() = {255, 0, 255, 255};
    auto crate = SceneObject::Create("Crate");
    crate->transform.SetPosition({0.0f, 2.0f, 10.0f});
    auto& crateRenderer = crate->AddComponent<MeshRenderer>();
    crateRenderer.mesh = std::make_shared<Mesh>(MeshBuilder::Box({2.0f, 2.0f, 2.0f}));
    crateRenderer.material.kind = MaterialKind::Unlit;
    crateRenderer.material.texture = crateTexture;
    auto patch = std::make_shared<Mesh>(MeshBuilder::PlaneGrid({6.0f, 6.0f}, 1, 1));
    auto red = std::make_shared<SeaParameters>();
    red->deepColour = {0.8f, 0.0f, 0.0f};
    red->scatterColour = {0.0f, 0.0f, 0.0f};
    red->reflection = 0.0f;
    red->glitter = 0.0f;
    for (float x : {-3.0f, 3.0f})
    {
        auto water = SceneObject::Create("Water");
        water->transform.SetPosition({x, 0.0f, 6.0f});
        auto& surface = water->AddComponent<MeshRenderer>();
        surface.mesh = patch;
        surface.material.kind = MaterialKind::Sea;
        if (x < 0.0f)
            surface.material.water = red;
    }
    RenderSettings::SetFog(false);
    SkyParameters sky;
    sky.cloudCover = 0.0f;
    RenderSettings::SetSkybox(sky);

    DrawList list;
    BuildDrawList(list);
    renderer.Render(list, gl.Target());
    auto rgba = gl.ReadRgba();
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    };
    glm::vec4 crateOnScreen = list.cameras[0].projection * list.cameras[0].view * glm::vec4(0.0f, 2.0f, 9.0f, 1.0f);
    int crateY = static_cast<int>((0.5f - crateOnScreen.y / crateOnScreen.w * 0.5f) * Size);
    EXPECT_TRUE(NearColour(at(Size / 2, crateY), glm::vec3(1.0f, 0.0f, 1.0f), 0.03f)) << "the crate's texture";
    glm::vec3 left = at(Size / 4, Size * 4 / 5), right = at(Size * 3 / 4, Size * 4 / 5);
    EXPECT_GT(left.r, left.b + 0.2f) << "the water with its own look is red";
    EXPECT_GT(right.b, right.r) << "the other keeps the frame's sea";
    EXPECT_GT(at(Size / 2, 2).b, 0.5f) << "the default sky above";
}
}
