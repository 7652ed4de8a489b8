// The battle picture under each of the three skies, drawn off-screen at phone size: sea to the horizon, a
// grey warship broadside at 150, two hazy islands, funnel smoke, a fire on the after deck and a few UI
// pieces from SVG art through the atlas. It writes render_demo/<sky>.png beside the test program, checks
// that each sky meets its fog at the horizon, and prints the median time of a frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/UiAtlas.h"
#include "host/headless/OffscreenGl.h"
#include "host/headless/PngWriter.h"
#include "host/render/AssetFolder.h"
#include "host/render/GlRenderer.h"
#include "host/render/SvgRasterizer.h"

namespace
{
using namespace Engine;

// The picture is 9:16, the same shape as the 1080 by 1920 UI canvas in Frame, so two canvas units
// make one pixel both ways. PixelAt uses Width as its row length, so it suits only pictures read
// back at this size.
constexpr int Width = 540;
constexpr int Height = 960;

// Unpacks 0xRRGGBB into 0 to 1 with no gamma step, so the result compares directly with bytes read
// back from the picture. 0xE9C185 gives 233, 193, 133, or about (0.91, 0.76, 0.52).
glm::vec3 Hex(unsigned rgb)
{
    return glm::vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.0f;
}

// Gives a unit vector pointing towards the sun. Yaw runs from +z, where the camera looks, towards
// +x on its right. The sunset's (-6, 4) gives about (-0.10, 0.07, 0.99): low, almost dead ahead
// and a little to the left.
glm::vec3 SunFrom(float yawDegrees, float elevationDegrees)
{
    float yaw = glm::radians(yawDegrees), up = glm::radians(elevationDegrees);
    return {std::sin(yaw) * std::cos(up), std::sin(up), std::cos(yaw) * std::cos(up)};
}

// One row of Looks. Frame copies these values into the draw list, and the test takes its expected
// horizon colour from the same row.
struct SkyLook
{
    const char* name;
    // Packed as Hex expects. It is both the fog given to the renderer and the colour the test
    // looks for at the horizon, which is not the same value as the horizon field below.
    unsigned fog;
    glm::vec3 horizon;
    glm::vec3 zenith;
    // Points towards the sun; Frame negates it for the light, whose direction runs the other way.
    glm::vec3 sun;
    glm::vec3 sunColour;
    glm::vec3 cloudColour;
    glm::vec3 cloudShade;
    float cover;
    glm::vec3 deep;
    glm::vec3 scatter;
    glm::vec3 ambientSky;
    glm::vec3 ambientGround;
    // Distance at which the fog is complete; it starts at 120. With 2300, the nearer island, about
    // 1277 away, is (1277 - 120) / 2180 = 53% fog and the farther one, about 1693 away, 72%.
    float fogEnd;
};

// clang-format off
const SkyLook Looks[] = {
    {.name = "morning", .fog = 0xE9C185, .horizon = {0.99f, 0.86f, 0.62f}, .zenith = {0.38f, 0.60f, 0.92f},
     .sun = SunFrom(140.0f, 14.0f), .sunColour = {1.0f, 0.86f, 0.62f},
     .cloudColour = {1.0f, 0.93f, 0.84f}, .cloudShade = {0.70f, 0.66f, 0.70f}, .cover = 0.45f,
     .deep = {0.04f, 0.17f, 0.25f}, .scatter = {0.10f, 0.42f, 0.42f},
     .ambientSky = {0.55f, 0.62f, 0.72f}, .ambientGround = {0.32f, 0.30f, 0.26f}, .fogEnd = 2300.0f},
    {.name = "sunset", .fog = 0xD66D34, .horizon = {0.93f, 0.52f, 0.28f}, .zenith = {0.25f, 0.22f, 0.42f},
     .sun = SunFrom(-6.0f, 4.0f), .sunColour = {1.0f, 0.58f, 0.28f},
     .cloudColour = {1.0f, 0.66f, 0.50f}, .cloudShade = {0.46f, 0.30f, 0.40f}, .cover = 0.5f,
     .deep = {0.10f, 0.12f, 0.22f}, .scatter = {0.35f, 0.25f, 0.22f},
     .ambientSky = {0.50f, 0.42f, 0.52f}, .ambientGround = {0.30f, 0.20f, 0.18f}, .fogEnd = 2100.0f},
    {.name = "day", .fog = 0x6ABBCF, .horizon = {0.55f, 0.80f, 0.92f}, .zenith = {0.12f, 0.42f, 0.82f},
     .sun = SunFrom(225.0f, 40.0f), .sunColour = {1.0f, 0.97f, 0.90f},
     .cloudColour = {1.0f, 1.0f, 1.0f}, .cloudShade = {0.70f, 0.78f, 0.88f}, .cover = 0.42f,
     .deep = {0.01f, 0.19f, 0.32f}, .scatter = {0.04f, 0.50f, 0.55f},
     .ambientSky = {0.55f, 0.70f, 0.85f}, .ambientGround = {0.28f, 0.32f, 0.34f}, .fogEnd = 2600.0f},
};
// clang-format on

std::shared_ptr<Mesh> BuildWarship()
{
    // Ship space has the bow towards +z, y up and the waterline at 0. Colours go in with the
    // parts, so the whole ship can be drawn with a single material.
    const glm::vec4 grey{0.68f, 0.71f, 0.74f, 1.0f};
    const glm::vec4 darkGrey{0.38f, 0.40f, 0.44f, 1.0f};
    const glm::vec4 black{0.10f, 0.10f, 0.11f, 1.0f};
    const glm::vec4 window{0.12f, 0.16f, 0.22f, 1.0f};
    auto at = [](float x, float y, float z) { return glm::translate(glm::mat4(1.0f), {x, y, z}); };
    // The rotation is multiplied on the right, so a part turns about its own origin before it is
    // moved into place. A negative angle leans the top towards -z, which is aft.
    auto tilt = [](const glm::mat4& m, float degreesAboutX) {
        return m * glm::rotate(glm::mat4(1.0f), glm::radians(degreesAboutX), glm::vec3(1, 0, 0));
    };

    HullShape lines;
    lines.length = 56.0f;
    lines.beam = 7.0f;
    lines.draft = 2.2f;
    lines.freeboard = 2.6f;
    lines.bowSheer = 1.6f;
    lines.topsideColour = {0.50f, 0.53f, 0.57f, 1.0f};
    lines.deckColour = {0.40f, 0.42f, 0.44f, 1.0f};
    // The hull is the base mesh and everything after it is merged in, so the ship ends up as one
    // mesh and one draw item.
    auto ship = std::make_shared<Mesh>(MeshBuilder::Hull(lines));

    // Superstructure: a stepped bridge forward, a long deckhouse, the after control position.
    MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({5.0f, 7.0f}, {4.4f, 6.0f}, 2.2f), at(0, 3.6f, 6.0f), grey);
    MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({4.2f, 4.6f}, {3.6f, 3.6f}, 2.0f, -0.3f), at(0, 5.7f, 6.6f),
                       grey);
    MeshBuilder::Merge(*ship, MeshBuilder::Box({3.8f, 0.5f, 3.0f}), at(0, 6.8f, 7.3f), window);
    MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({3.9f, 3.2f}, {3.2f, 2.6f}, 1.0f), at(0, 7.5f, 7.0f), grey);
    MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({4.6f, 17.0f}, {4.2f, 16.0f}, 1.8f), at(0, 3.5f, -5.0f), grey);
    MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({3.4f, 4.0f}, {2.8f, 3.2f}, 1.8f), at(0, 5.0f, -12.0f), grey);

    // Funnels raked aft, with dark caps.
    for (float z : {0.5f, -6.5f})
    {
        // Frame repeats the funnel positions 0.5 and -6.5 and this height and rake to place the
        // smoke, so a funnel moved here must be moved there too.
        glm::mat4 base = tilt(at(0, 6.0f, z), -8.0f);
        MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(1.35f, 1.15f, 4.6f, 14), base, grey);
        // The cap is placed through the funnel's own matrix, so it follows the rake: 2.5 along an
        // axis tilted by 8 degrees ends up 2.48 higher and 0.35 further aft.
        MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(1.17f, 1.12f, 0.7f, 14), base * at(0, 2.5f, 0), black);
    }

    // Masts with yards.
    MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(0.22f, 0.12f, 9.0f, 6), tilt(at(0, 12.0f, 4.2f), -6.0f), darkGrey);
    // The yards stay level and do not go through the mast's tilt, so their z has to allow for the
    // rake. For the after mast, 1.5 up at 6 degrees is 0.16 aft, close to the 0.2 used.
    MeshBuilder::Merge(*ship, MeshBuilder::Box({6.0f, 0.15f, 0.15f}), at(0, 13.8f, 3.9f), darkGrey);
    MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(0.18f, 0.1f, 6.5f, 6), tilt(at(0, 9.0f, -15.0f), -6.0f), darkGrey);
    MeshBuilder::Merge(*ship, MeshBuilder::Box({3.6f, 0.12f, 0.12f}), at(0, 10.5f, -15.2f), darkGrey);

    // Turrets: two forward, one superfiring, two aft.
    struct Mount
    {
        // The braces below fill these in order, z before y: Mount{17.5f, 3.2f, 0.0f} stands 17.5
        // forward and 3.2 up. Facing is in degrees about the vertical, 180 pointing aft.
        float z, y, facing;
    };
    for (Mount m :
         {Mount{17.5f, 3.2f, 0.0f}, Mount{12.5f, 4.1f, 0.0f}, Mount{-17.0f, 3.0f, 180.0f}, Mount{-21.5f, 2.9f, 180.0f}})
    {
        // The turn comes after the move in the product, so house and guns swing about the mount's
        // own centre. Guns set 3.6 ahead of the after mount at -17 thus lie at -20.6.
        glm::mat4 base = at(0, m.y, m.z) * glm::rotate(glm::mat4(1.0f), glm::radians(m.facing), glm::vec3(0, 1, 0));
        MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(2.0f, 2.0f, 0.4f, 16), base, darkGrey);
        MeshBuilder::Merge(*ship, MeshBuilder::TaperedBox({3.2f, 3.8f}, {2.6f, 2.8f}, 1.3f, 0.3f),
                           base * at(0, 0.8f, 0), grey);
        // A cylinder stands along y; 90 degrees about x would lay it level along +z, and 88 leaves
        // the barrels raised by 2 degrees.
        for (float x : {-0.55f, 0.55f})
            MeshBuilder::Merge(*ship, MeshBuilder::Cylinder(0.16f, 0.13f, 5.0f, 8),
                               base * at(x, 0.9f, 3.6f) *
                                   glm::rotate(glm::mat4(1.0f), glm::radians(88.0f), glm::vec3(1, 0, 0)),
                               darkGrey);
    }
    // Boats and rafts along the deckhouse.
    for (float side : {-1.0f, 1.0f})
        for (float z : {-3.0f, -8.0f})
            MeshBuilder::Merge(*ship, MeshBuilder::Box({0.9f, 0.7f, 3.0f}), at(side * 2.7f, 4.0f, z),
                               {0.85f, 0.86f, 0.86f, 1.0f});
    // Comes after the last Merge, so that it treats the hull and all the added parts alike.
    MeshBuilder::MakeFlat(*ship);
    return ship;
}

std::shared_ptr<Mesh> BuildIsland(std::uint32_t seed, float radius, float height)
{
    // A jagged cone of rock with a green cap, flattened at the waterline.
    std::mt19937 random(seed);
    // Scales radius and height by up to a quarter either way. The draws come from one seeded
    // sequence, so an extra draw anywhere in the loop changes the rest of the island.
    std::uniform_real_distribution<float> jitter(0.75f, 1.25f);
    auto island = std::make_shared<Mesh>();
    // Five rings of 14 vertices, counting both ends, joined by four bands: 70 vertices and 4 * 14
    // * 2 = 112 triangles.
    const int around = 14, rings = 4;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s < around; ++s)
        {
            // Takes the values 0, 0.25, 0.5, 0.75 and 1, so the colour tests below give ring 0
            // sand, rings 1 and 2 green, and rings 3 and 4 rock.
            float t = static_cast<float>(r) / rings;
            float a = s * 2.0f * std::numbers::pi_v<float> / around;
            // The last ring closes on the axis with radius 0 and makes no draw. For radius 170,
            // ring 2 is 170 * 0.54 = 91.8 before jitter, so between about 69 and 115.
            float rr = radius * (1.0f - t * 0.92f) * (r == rings ? 0.0f : jitter(random));
            // Ring 0 is put 2 below the sea's level, so no gap shows at the shore. The power below
            // 1 makes the lower slopes steeper: halfway up the rings a 48 high island already
            // stands at 0.57 of its height, before jitter.
            float y = height * std::pow(t, 0.8f) * (r == 0 ? 0.0f : jitter(random) * 0.9f) - (r == 0 ? 2.0f : 0.0f);
            glm::vec4 colour = t < 0.2f ? glm::vec4(0.78f, 0.72f, 0.58f, 1) : glm::vec4(0.30f, 0.50f, 0.26f, 1);
            if (t > 0.7f)
                colour = {0.42f, 0.46f, 0.36f, 1};
            // The upward normal is a placeholder until RecalculateNormals runs.
            island->vertices.push_back({{std::cos(a) * rr, y, std::sin(a) * rr}, {0, 1, 0}, colour, {0, 0}});
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < around; ++s)
        {
            // The modulo joins the last segment to the first. With r = 1 and s = 13, a is 27 and b
            // is 14, and one ring up c is 41 and d is 28.
            std::uint32_t a = r * around + s, b = r * around + (s + 1) % around;
            std::uint32_t c = a + around, d = b + around;
            island->indices.insert(island->indices.end(), {a, c, d, a, d, b});
        }
    island->MarkChanged();
    // Must come before the check below, which reads the normal of vertex 15, on the slope of ring
    // 1. Facing outwards, that normal has a positive y; a negative one means the triangles are
    // wound inwards.
    island->RecalculateNormals();
    // The winding above faces outwards only for one handedness; check it and turn it if needed.
    if (island->vertices[around + 1].normal.y < 0.0f)
        for (std::size_t i = 0; i < island->indices.size(); i += 3)
            std::swap(island->indices[i + 1], island->indices[i + 2]);
    // Left until the winding is settled, so that it works on triangles already turned the right
    // way.
    MeshBuilder::MakeFlat(*island);
    return island;
}

std::string PanelSvg()
{
    // The raw string needs its own delimiter: the fill attribute contains a closing bracket
    // followed by a quote, which would end a plain raw string early.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="96" viewBox="0 0 256 96">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#1d3557"/><stop offset="1" stop-color="#0e1c33"/></linearGradient></defs>
  <rect x="3" y="5" width="250" height="88" rx="22" fill="#000" fill-opacity="0.35"/>
  <rect x="2" y="2" width="252" height="86" rx="22" fill="url(#g)" stroke="#6fa8dc" stroke-width="3"/>
</svg>)svg";
}

std::string FireButtonSvg()
{
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs><radialGradient id="g" cx="0.5" cy="0.35" r="0.65">
    <stop offset="0" stop-color="#ffe27a"/><stop offset="1" stop-color="#f0a012"/></radialGradient></defs>
  <circle cx="64" cy="68" r="58" fill="#9a5a00"/>
  <circle cx="64" cy="62" r="58" fill="url(#g)" stroke="#fff3c4" stroke-width="3"/>
  <path d="M64 26 L76 56 L70 56 L70 92 L58 92 L58 56 L52 56 Z" fill="#7a3d00"/>
</svg>)svg";
}

// A ring with a cross, as a distance field: 0.5 on the edge, larger inside the stroke.
std::shared_ptr<Texture> ScopeField()
{
    // The shape is the same upside down, so it does not matter which end of the texture the first
    // row is.
    const int size = 128;
    auto field = std::make_shared<Texture>(TextureFormat::R8, size, size);
    std::vector<std::uint8_t>& pixels = field->EditPixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Takes texel centres to -1 to 1, so column 0 is at -0.992 and one texel is 1/64 wide.
            glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(size) * 2.0f - 1.0f;
            // Negative inside the stroke, positive outside: a ring from radius 0.78 to 0.82.
            float ring = std::abs(glm::length(p) - 0.8f) - 0.02f;
            // The max keeps what lies within both limits: a thin bar with |x| from 0.28 to 0.72.
            // Folding x by its absolute value draws both arms at once and leaves the centre open.
            // crossV is the same with the axes swapped.
            float crossH = std::max(std::abs(p.y) - 0.016f, std::abs(std::abs(p.x) - 0.5f) - 0.22f);
            float crossV = std::max(std::abs(p.x) - 0.016f, std::abs(std::abs(p.y) - 0.5f) - 0.22f);
            // The smallest distance wins, which joins the ring and the arms into one shape.
            float d = std::min({ring, crossH, crossV});
            // Eight texels of spread either side of the edge: d is in half sizes, so size / 2 texels each.
            float texels = d * size * 0.5f;
            // Eight texels inside gives 1, the edge 0.5, eight outside 0. The ring is only 0.02 *
            // 64 = 1.28 texels deep, so it peaks near 0.58. The 16 is twice the sdf.spread set in
            // Frame, and the two must change together.
            pixels[static_cast<std::size_t>(y) * size + x] =
                static_cast<std::uint8_t>(std::clamp(0.5f - texels / 16.0f, 0.0f, 1.0f) * 255.0f);
        }
    return field;
}

// Builds the meshes and textures once and shares them with the draw lists that Frame makes, so
// rendering many frames needs no rebuilding.
struct DemoScene
{
    std::shared_ptr<Mesh> Ship = BuildWarship();
    std::shared_ptr<Mesh> IslandA = BuildIsland(7, 170.0f, 48.0f);
    std::shared_ptr<Mesh> IslandB = BuildIsland(11, 240.0f, 62.0f);
    UiAtlas Atlas{512, 1024};
    std::shared_ptr<Texture> Scope = ScopeField();
    // Two opposite corners of a picture in the atlas, as (x, y) and (z, w). The constructor fills
    // them in after the art has been added.
    glm::vec4 PanelUv{}, ButtonUv{}, WhiteUv{};

    DemoScene()
    {
        Host::SvgRasterizer svg;
        Atlas.Add("Panel", svg.RasterizeSvg(PanelSvg(), 256, 96));
        // Drawn at 192 from a 128 unit view box, so 1.5 texels to a unit; on screen the button
        // takes 120 pixels.
        Atlas.Add("FireButton", svg.RasterizeSvg(FireButtonSvg(), 192, 192));
        // 64 bytes is 4 by 4 texels of four channels, all opaque white.
        Atlas.Add("White", Image{4, 4, std::vector<std::uint8_t>(64, 255)});
        // The result of Find is dereferenced at once, so the names here must match those given to
        // Add.
        PanelUv = Atlas.Uv(*Atlas.Find("Panel"));
        ButtonUv = Atlas.Uv(*Atlas.Find("FireButton"));
        // Flat colour comes from the middle of a white patch, so it batches with the art.
        glm::vec4 white = Atlas.Uv(*Atlas.Find("White"));
        // Both corners become the same point, so a quad of any size reads one spot well inside the
        // patch and takes in nothing from neighbouring art.
        glm::vec2 middle{(white.x + white.z) * 0.5f, (white.y + white.w) * 0.5f};
        WhiteUv = {middle, middle};
    }

    // The list depends on the look and the time alone: motion is worked out from time, and nothing
    // is kept between calls.
    DrawList Frame(const SkyLook& look, float time) const
    {
        DrawList list;
        list.time = time;
        CameraView camera;
        glm::vec3 eye{0.0f, 12.0f, 0.0f};
        // A slope of 0.075 looks about 4.3 degrees down, which lifts the horizon above the middle
        // of the picture, to row 402 of 960.
        glm::vec3 forward = glm::normalize(glm::vec3(0.0f, -0.075f, 1.0f));
        camera.view = glm::lookAtLH(eye, eye + forward, glm::vec3(0, 1, 0));
        camera.projection = glm::perspectiveLH_NO(glm::radians(50.0f), float(Width) / Height, 0.5f, 6000.0f);
        list.cameras.push_back(camera);

        glm::vec3 fog = Hex(look.fog);
        list.fog = {true, fog, 120.0f, look.fogEnd};
        // The light wants the direction in which it travels, the sky the direction towards the
        // sun, hence the sign.
        list.light = {-look.sun, look.sunColour, 1.05f};
        list.ambient = {look.ambientSky, look.ambientGround, 1.0f};
        list.sky.zenithColour = look.zenith;
        list.sky.horizonColour = look.horizon;
        list.sky.sunDirection = look.sun;
        list.sky.sunColour = look.sunColour;
        list.sky.cloudColour = look.cloudColour;
        list.sky.cloudShadeColour = look.cloudShade;
        list.sky.cloudCover = look.cover;
        list.sky.haze = 0.45f;
        list.sea.enabled = true;
        list.sea.deepColour = look.deep;
        list.sea.scatterColour = look.scatter;

        // The ship sails broadside, bow to the right, pitching a little.
        glm::mat4 ship = glm::translate(glm::mat4(1.0f), {8.0f, 0.0f, 150.0f}) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(0.6f * std::sin(time * 0.8f)), glm::vec3(1, 0, 0));
        Material hull;
        hull.kind = MaterialKind::WaterTinted;
        // The quarter turn takes the model's bow from +z to +x and its +x side towards the camera.
        list.items.push_back({Ship, hull, ship, 0});

        Material rock;
        list.items.push_back({IslandA, rock, glm::translate(glm::mat4(1.0f), {-260.0f, 0.0f, 1250.0f}), 0});
        list.items.push_back({IslandB, rock, glm::translate(glm::mat4(1.0f), {380.0f, 0.0f, 1650.0f}), 0});

        // Funnel smoke blown aft and to the side, and a fire with its own dark smoke on the after deck.
        std::mt19937 random(3);
        // The generator is seeded afresh in every call, so two calls with the same time scatter
        // the particles alike. Smoke and fire draw from it in turn, so changing one loop's count
        // also changes the particles after it.
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        ParticleBatch smoke;
        smoke.shape = ParticleShape::Smoke;
        for (float funnelZ : {0.5f, -6.5f})
        {
            // The mouth of the raked funnel in ship space, taken through the ship's matrix so that
            // the smoke follows the pitching.
            glm::vec3 top = glm::vec3(ship * glm::vec4(0.0f, 8.6f, funnelZ - 0.4f, 1.0f));
            for (int i = 0; i < 22; ++i)
            {
                // The puff's age from 0 to just under 1. As time passes each slides towards the
                // next one's place, then the fraction wraps, so the plume flows without stored
                // state. At time 12 the fraction is 0.2, and ages run from 0.009 to 0.96.
                float t = (i + std::fmod(time * 0.6f, 1.0f)) / 22.0f;
                // Minus x is aft, since the bow points right. By the end of its life a puff has
                // drifted 34 aft, 13 up and 10 away from the camera, with up to 2.4 of scatter on
                // each axis.
                glm::vec3 p = top + glm::vec3(-t * 34.0f, t * 9.0f + t * t * 4.0f, t * 10.0f) +
                              glm::vec3(unit(random), unit(random), unit(random)) * (0.4f + t * 2.0f);
                // Position, size, rotation and colour. Opacity rises over the first eighth of the
                // life, so puffs do not pop into view, peaks near 0.48 and then falls to nothing.
                smoke.particles.push_back({p,
                                           2.2f + t * 10.0f,
                                           unit(random) * 180.0f,
                                           {0.55f, 0.55f, 0.57f, 0.55f * (1.0f - t) * std::min(1.0f, t * 8.0f)}});
            }
        }
        // A spot on the after deck on the side facing the camera: with the ship level it comes to
        // about (-11, 3, 148.5) in the world.
        glm::vec3 hit = glm::vec3(ship * glm::vec4(1.5f, 3.0f, -19.0f, 1.0f));
        for (int i = 0; i < 18; ++i)
        {
            float t = (i + std::fmod(time, 1.0f)) / 18.0f;
            glm::vec3 p = hit + glm::vec3(-t * 18.0f + unit(random) * t * 2.0f, t * 16.0f, t * 5.0f + unit(random));
            smoke.particles.push_back({p,
                                       2.5f + t * 9.0f,
                                       unit(random) * 180.0f,
                                       {0.16f, 0.15f, 0.15f, 0.8f * (1.0f - t) * std::min(1.0f, t * 6.0f)}});
        }
        list.particles.push_back(smoke);
        ParticleBatch fire;
        fire.shape = ParticleShape::Fire;
        for (int i = 0; i < 14; ++i)
        {
            // Flames move up two places a second against one for their smoke, and shrink from 3.2
            // to about 1.3 as they fade.
            float t = (i + std::fmod(time * 2.0f, 1.0f)) / 14.0f;
            glm::vec3 p = hit + glm::vec3(unit(random) * 1.5f - t * 2.0f, t * 3.5f, unit(random) * 1.2f);
            fire.particles.push_back(
                {p, 3.2f * (1.0f - t * 0.6f), unit(random) * 180.0f, {1.0f, 0.9f, 0.8f, 1.0f - t}});
        }
        list.particles.push_back(fire);

        // A few UI pieces: the top bar, the scope, the fire button.
        UiDrawBatch art;
        // The id comes from this list, so the batch belongs in this list too.
        art.textureId = list.Use(Atlas.Texture());
        art.canvasSize = {1080.0f, 1920.0f};
        // Canvas y runs upwards from the bottom, so 1860 of 1920 leaves the bar 30 pixels below
        // the top edge.
        art.quads.push_back(UiDrawQuad::Rect({40.0f, 1700.0f}, {1040.0f, 1860.0f}, PanelUv, glm::vec4(1.0f)));
        art.quads.push_back(UiDrawQuad::Rect({800.0f, 220.0f}, {1040.0f, 460.0f}, ButtonUv, glm::vec4(1.0f)));
        art.quads.push_back(
            UiDrawQuad::Rect({80.0f, 1760.0f}, {560.0f, 1800.0f}, WhiteUv, glm::vec4(0.05f, 0.1f, 0.18f, 1.0f)));
        // The filled part of a gauge, listed after its dark trough so that it covers it. Inset by
        // 4 units, it fills 336 of the 472 inside, about 71%.
        art.quads.push_back(
            UiDrawQuad::Rect({84.0f, 1764.0f}, {420.0f, 1796.0f}, WhiteUv, glm::vec4(0.19f, 0.99f, 1.0f, 1.0f)));
        list.ui.push_back(art);
        UiDrawBatch scope;
        scope.textureId = list.Use(Scope);
        scope.mode = UiTextureMode::GlyphSdf;
        scope.canvasSize = {1080.0f, 1920.0f};
        // Must agree with the eight texels on either side of the edge that ScopeField writes.
        scope.sdf.spread = 8.0f;
        scope.sdf.outlineColour = {0.02f, 0.05f, 0.12f, 0.7f};
        scope.sdf.outlineWidth = 2.5f;
        scope.quads.push_back(UiDrawQuad::Rect({240.0f, 700.0f}, {840.0f, 1300.0f}, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f)));
        list.ui.push_back(scope);
        return list;
    }
};

// Takes a copy because it sorts. The list must not be empty; an even count gives the upper of the
// two middle values.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The colour of one pixel, as 0 to 1.
glm::vec3 PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop)
{
    // Four bytes to a pixel, with rows running from the top; x and yFromTop must lie inside the
    // picture.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * Width + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}
}

TEST(RenderDemo, DrawsTheThreeSkiesAtPhoneSize)
{
    // The renderer needs a live GL context, so this is declared first and, being destroyed last,
    // outlives it.
    Host::OffscreenGl gl(Width, Height, 4);
    Host::GlRenderer renderer(Host::AssetFolder() / "shaders");
    DemoScene scene;
    std::filesystem::path folder = Host::AssetFolder().parent_path() / "render_demo";
    std::filesystem::create_directories(folder);
    std::vector<double> milliseconds;
    for (const SkyLook& look : Looks)
    {
        DrawList list = scene.Frame(look, 12.0f);
        renderer.Render(list, gl.Target());
        std::vector<std::uint8_t> rgba = gl.ReadRgba();
        Host::WritePng(folder / (std::string(look.name) + ".png"), Width, Height, rgba);

        // Just above the horizon the sky is the fog's colour, so the sea's far edge melts into it; and
        // just below it the sea has faded into the same colour.
        DrawList bare = list;
        // The ship, smoke and scope can cover the sampled pixels near the horizon, so the check
        // uses a copy with only sky, sea and fog.
        bare.items.clear();
        bare.particles.clear();
        bare.ui.clear();
        renderer.Render(bare, gl.Target());
        std::vector<std::uint8_t> empty = gl.ReadRgba();
        glm::mat4 viewProj = list.cameras[0].projection * list.cameras[0].view;
        // A very distant point at the eye's own height of 12 lies on the horizon. It is past the
        // far plane, which does no harm, as only its place on the screen is used.
        glm::vec4 horizon = viewProj * glm::vec4(0.0f, 12.0f, 1e5f, 1.0f);
        // Turns -1 to 1 with y up into rows from the top: 0.161 gives (1 - 0.580) * 960, so row
        // 402.
        int horizonRow = static_cast<int>((1.0f - (horizon.y / horizon.w * 0.5f + 0.5f)) * Height);
        glm::vec3 fog = Hex(look.fog);
        for (int x : {30, Width / 2, Width - 30})
        {
            // The limit is a distance over all three channels, about 12 levels of 255 in each if
            // they differ equally. Two rows either way keep clear of the line itself; two rows
            // below, the sea is some 7000 units off, far beyond any fogEnd.
            EXPECT_LT(glm::length(PixelAt(empty, x, horizonRow - 2) - fog), 0.08f) << look.name << " above the horizon";
            EXPECT_LT(glm::length(PixelAt(empty, x, horizonRow + 2) - fog), 0.08f) << look.name << " below the horizon";
        }

        for (int frame = 0; frame < 15; ++frame)
        {
            // Built before the clock starts, so the time covers rendering alone. Steps of a
            // thirtieth of a second give each frame new particles and a new pitch.
            DrawList moving = scene.Frame(look, 12.0f + frame / 30.0f);
            auto start = std::chrono::steady_clock::now();
            renderer.Render(moving, gl.Target());
            // Inside the timed span so that the drawing itself is counted and not merely the
            // issuing of commands.
            gl.Finish();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Taken over 45 frames, 15 for each sky. It is printed and not checked, so a slow machine does
    // not fail the test.
    std::printf("Median frame at %dx%d on %s: %.1f ms\n", Width, Height, gl.RendererName(), Median(milliseconds));
}
