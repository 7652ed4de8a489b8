// One frame drawn off screen with the game's own renderer and content: a lit mesh under the sky and
// fog, particles, the interface's vector art, and outlined text in the five languages. The picture
// is written beside the test for a person to look at; the checks read a few of its pixels.
#include "content/kit/Art.h"
#include "content/kit/Fonts.h"
#include "content/kit/Kit.h"
#include "content/kit/Texts.h"
#include "engine/frame/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/OffscreenGl.h"
#include "host/headless/PngWriter.h"
#include "host/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace Korvane::Content;
using namespace Engine;

namespace
{
struct Pixel
{
    int r, g, b;
};

// The bytes are rows of four-byte pixels from the top down, so (180, 460) in a picture 540 wide
// starts at byte (460 * 540 + 180) * 4 = 994320. The point must lie inside the picture, as the
// index is not checked.
Pixel At(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    auto i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

void BuildScene()
{
    auto camera = SceneObject::Create("Camera");
    auto& view = camera->AddComponent<Camera>();
    view.fieldOfView = 50;
    // The far plane lies well beyond the fog's end at 900, so the far block is faded by fog and
    // not cut off.
    view.farClipPlane = 3000;
    camera->SetTag("MainCamera");
    camera->transform.SetPosition({0, 12, -30});
    camera->transform.SetEulerAngles({6, 0, 0});

    auto sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform.SetEulerAngles({35, 20, 0});

    // The current settings are read, changed and put back, so the sea's other values stay as they
    // were.
    auto sea = RenderSettings::Sea();
    sea.enabled = true;
    RenderSettings::SetSea(sea);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColour({0x6a / 255.0f, 0xbb / 255.0f, 0xcf / 255.0f});
    RenderSettings::SetFogStartDistance(100);
    // With the camera at z -30, the near block is about 90 away, before the fog starts, and the
    // far one about 880, almost at its end.
    RenderSettings::SetFogEndDistance(900);

    // A red lit block near, and a second one far in the fog.
    for (auto [name, z] : {std::pair{"Near", 60.0f}, std::pair{"Far", 850.0f}})
    {
        auto block = SceneObject::Create(name);
        auto& renderer = block->AddComponent<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Box({14, 10, 14}, {0.85f, 0.12f, 0.1f, 1}));
        block->transform.SetPosition({-8, 4, z});
        block->transform.SetEulerAngles({0, 35, 0});
    }
    auto smoke = SceneObject::Create("Smoke");
    auto& particles = smoke->AddComponent<ParticleSystem>();
    particles.look = ParticleShape::Smoke;
    particles.rateOverTime = 30;
    particles.colour = {0.15f, 0.15f, 0.17f, 0.8f};
    smoke->transform.SetPosition({12, 6, 70});
    particles.Play();

    auto& canvas = RectTransform::Create("Canvas");
    canvas.Owner().AddComponent<Canvas>();
    // The two arrays are read with the same index, so a language and its line must stay at the
    // same place and the loop's 5 must match both.
    const char* languages[] = {"en", "ja", "pt", "zh-Hans", "zh-Hant"};
    const char* lines[] = {"Welcome aboard, Captain!", "ようこそ、艦長！", "Bem-vindo a bordo, Capitão!",
                           "欢迎登舰，舰长！", "歡迎登艦，艦長！"};
    for (int i = 0; i < 5; ++i)
    {
        // The labels start at 60, 180, 300 and so on; at 110 high they leave a gap of 10.
        auto& label = Kit::Text(canvas.Owner(), languages[i], lines[i],
                                Kit::Place::Top({1000, 110}, 60.0f + i * 120.0f), 72, false);
        label.SetFont(Fonts::For(languages[i]));
    }
    Kit::Icon(canvas.Owner(), "Coin", "coin", Kit::Place::At({0, 0}, {200, 400}, {220, 220}));
    Kit::PrimaryButton(canvas.Owner(), "PlayButton", "Accept", Kit::Place::Bottom({560, 170}, 200));
}
}

TEST(Frame, LitMeshSkyFogParticlesArtAndTextInFiveLanguages)
{
    constexpr int width = 540, height = 960;
    auto folder = std::filesystem::temp_directory_path() / ("korvane-frame-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Host::HeadlessHost host({folder.string(), 1, width, height, "en"});
    std::unique_ptr<Host::OffscreenGl> gl;
    try
    {
        gl = std::make_unique<Host::OffscreenGl>(width, height, 4);
    }
    catch (const std::exception& error)
    {
        // Skipping leaves the test here, so a machine without such a context reports no failure
        // and the code below can count on gl.
        GTEST_SKIP() << "no GL ES 3.1 context here: " << error.what();
    }
    // Declared after gl, so it is destroyed first, while the context still exists.
    Host::GlRenderer renderer(host.Options().assetsFolder + "/shaders");
    DrawList list;
    host.Start([] {
        // Art, fonts and texts are loaded before the scene, whose icon, labels and button draw on
        // them.
        Art::Load();
        Fonts::Load();
        Texts::Load();
        BuildScene();
    });
    // The hook holds list, renderer and gl by reference, so it must not run once this test has
    // returned.
    Engine::World::Current().drawHook = [&] {
        list.ClearFrame();
        Frame::Build(list);
        renderer.Render(list, gl->Target());
    };
    host.RunSeconds(1.0);
    auto pixels = gl->ReadRgba();
    Host::WritePng("frame_test.png", width, height, pixels);

    auto sky = At(pixels, width, width / 2, 5);
    EXPECT_GT(sky.b, sky.r) << "the top of the picture is sky";
    // A view of 50 degrees over 960 rows gives 480 / tan 25, about 1029 pixels. The block's
    // centre, 8 to the left at a depth of 90, falls about 91 left of column 270, near 180.
    auto near = At(pixels, width, 180, 460);
    // The fog colour has more green than red, so a pixel that missed the block would fail.
    EXPECT_GT(near.r, near.g + 40) << "the near block is red and lit";
    // Canvas units are two to a pixel here: the icon's 200 across and 400 up become 100 and 200,
    // counted from the bottom.
    auto coin = At(pixels, width, 100, 960 - 200);
    EXPECT_GT(coin.r, 150);
    EXPECT_GT(coin.g, 90) << "the coin icon is drawn from the art atlas";
    int white = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 40; y < 70; ++y)
        {
            auto p = At(pixels, width, x, y);
            // Each pixel adds 0 or 1. The band holds 540 * 30 = 16200 pixels, of which more than
            // 200 must be nearly white.
            white += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_GT(white, 200) << "the English line is drawn in white";
    host.Quit();
}
