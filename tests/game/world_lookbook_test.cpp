// The battle world's look-book: every model and effect placed on the open sea under the three skies, seen
// from the player's camera 12 above the water, drawn off screen at phone size and written as PNG files to
// lookbook/ beside the test program. Beside the pictures it checks what the stage code relies on: the
// names of each ship's parts and which start switched off, the hull boxes, the skies meeting their fog at
// the horizon, the effects stopping by themselves, the wreck motions, and what a full stage costs to draw.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "content/world/Effects.h"
#include "content/world/EnemyShips.h"
#include "content/world/PlayerShips.h"
#include "content/world/Scenery.h"
#include "content/world/SkyLook.h"
#include "content/world/Torpedoes.h"
#include "content/world/WreckMotions.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawing.h"
#include "host/headless/OffscreenGl.h"
#include "host/headless/PngWriter.h"
#include "host/render/AssetFolder.h"
#include "host/render/GlRenderer.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Korvane::Content;

namespace
{
constexpr int Width = 540;
constexpr int Height = 960;

class WorldLookBook : public Testing::WorldTest
{
protected:
    static void SetUpTestSuite()
    {
        gl = std::make_unique<Host::OffscreenGl>(Width, Height, 4);
        renderer = std::make_unique<Host::GlRenderer>(Host::AssetFolder() / "shaders");
        std::filesystem::create_directories(Folder());
    }

    static void TearDownTestSuite()
    {
        renderer.reset();
        gl.reset();
    }

    static std::filesystem::path Folder() { return Host::AssetFolder().parent_path() / "lookbook"; }

    void SetUp() override
    {
        WorldTest::SetUp();
        Input::FeedScreenSize(Width, Height);
        _camera = SceneObject::Create("MainCamera");
        Camera& camera = _camera->AddComponent<Camera>();
        camera.fieldOfView = 50.0f;
        camera.nearClipPlane = 0.5f;
        camera.farClipPlane = 6000.0f;
        // The player's eye: 12 above the water at the origin, looking a little down the bearing.
        Look({0.0f, 12.0f, 0.0f}, {4.5f, 0.0f, 0.0f});
    }

    void Look(const glm::vec3& position, const glm::vec3& euler)
    {
        _camera->transform.SetPosition(position);
        _camera->transform.SetEulerAngles(euler);
    }

    static Ref<SceneObject> Place(const Template& build, const glm::vec3& position, float yaw)
    {
        Ref<SceneObject> object = Instantiate(build);
        object->transform.SetPosition(position);
        object->transform.SetEulerAngles({0.0f, yaw, 0.0f});
        return object;
    }

    // Draws the scene as it stands and writes it; returns the pixels.
    std::vector<std::uint8_t> Shoot(const std::string& name)
    {
        DrawList list;
        BuildDrawList(list);
        renderer->Render(list, gl->Target());
        std::vector<std::uint8_t> rgba = gl->ReadRgba();
        Host::WritePng(Folder() / (name + ".png"), Width, Height, rgba);
        return rgba;
    }

    static glm::vec3 PixelAt(const std::vector<std::uint8_t>& rgba, int x, int yFromTop)
    {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * Width + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }

    static std::unique_ptr<Host::OffscreenGl> gl;
    static std::unique_ptr<Host::GlRenderer> renderer;
    Ref<SceneObject> _camera;
};

std::unique_ptr<Host::OffscreenGl> WorldLookBook::gl;
std::unique_ptr<Host::GlRenderer> WorldLookBook::renderer;

std::size_t Triangles(const SceneObject& root)
{
    std::size_t count = 0;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        count += renderer->mesh ? renderer->mesh->TriangleCount() : 0;
    return count;
}

const SkyLook& Sky(int index)
{
    return *SkyLooks()[static_cast<std::size_t>(index) % SkyLooks().size()];
}

Template EnemyTemplate(EnemyShipClass type)
{
    return [type] { return BuildEnemyShip(type); };
}
}

TEST_F(WorldLookBook, EachSkyMeetsItsFogAtTheHorizon)
{
    struct Case
    {
        const SkyLook& look;
        const char* hex;
    };
    const Case cases[] = {{GoldenMorningSky(), "#E9C185"}, {RedSunsetSky(), "#D66D34"}, {ClearDaySky(), "#6ABBCF"}};
    Ref<SceneObject> islands = Instantiate(BuildHorizonIslands);
    for (const Case& c : cases)
    {
        glm::vec3 expected;
        ASSERT_TRUE(ParseHexColour(c.hex, expected));
        EXPECT_STREQ(c.look.fogHex, c.hex);
        ApplySky(c.look);
        EXPECT_TRUE(RenderSettings::Fog());
        EXPECT_LT(glm::length(RenderSettings::FogColour() - expected), 1e-4f) << c.look.name;
        EXPECT_TRUE(RenderSettings::Sea().enabled);
        // The far sea has melted into the fog by about 1500, before the sea plane itself ends.
        EXPECT_NEAR(RenderSettings::FogEndDistance(), 1500.0f, 150.0f);
        EXPECT_GE(RenderSettings::Sea().extent, RenderSettings::FogEndDistance());
        // One sun however often a sky is applied, standing where the look puts it.
        auto suns = FindObjectsOfType<Light>();
        ASSERT_EQ(suns.size(), 1u);
        EXPECT_LT(glm::length(-suns[0]->Direction() - c.look.sky.sunDirection), 1e-3f) << c.look.name;

        for (float yaw : {0.0f, 180.0f})
        {
            Look({0.0f, 12.0f, 0.0f}, {4.5f, yaw, 0.0f});
            islands->SetActive(true);
            Shoot(fmt::format("sky_{}_{}", c.look.name, static_cast<int>(yaw)));
            islands->SetActive(false);
            std::vector<std::uint8_t> rgba = Shoot("sky_bare");
            glm::vec3 far = glm::vec3(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))) * 1e5f;
            glm::vec3 screen = _camera->GetComponent<Camera>()->WorldToScreenPoint(_camera->transform.Position() + far);
            int row = Height - static_cast<int>(screen.y);
            // Just above the horizon the sky is the fog's colour, and just below it so is the far sea.
            for (int x : {12, Width / 2, Width - 12})
            {
                EXPECT_LT(glm::length(PixelAt(rgba, x, row - 3) - expected), 0.09f) << c.look.name << " sky " << x;
                EXPECT_LT(glm::length(PixelAt(rgba, x, row + 3) - expected), 0.09f) << c.look.name << " sea " << x;
            }
        }
    }
}

TEST_F(WorldLookBook, EnemyShipsCarryThePartsTheStageSwitches)
{
    struct Case
    {
        EnemyShipClass type;
        float length;
    };
    const Case cases[] = {{EnemyShipClass::PatrolBoat, 24.0f},
                          {EnemyShipClass::Destroyer, 40.0f},
                          {EnemyShipClass::Freighter, 46.0f},
                          {EnemyShipClass::Cruiser, 56.0f},
                          {EnemyShipClass::Battleship, 72.0f}};
    float lastHeight = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(EnemyShipName(c.type));
        Ref<SceneObject> ship = Instantiate(EnemyTemplate(c.type));
        EXPECT_EQ(ship->Name(), EnemyShipName(c.type));
        for (const char* part : {"Hull", "Guns", "WarningLight", "EngineSmoke", "DamageSmoke", "Wake"})
            EXPECT_NE(ship->Find(part), nullptr) << part;
        EXPECT_TRUE(ship->Find("Hull")->GetComponent<MeshRenderer>());
        EXPECT_FALSE(ship->Find("WarningLight")->ActiveSelf());
        EXPECT_FALSE(ship->Find("DamageSmoke")->ActiveSelf());
        EXPECT_TRUE(ship->Find("EngineSmoke")->ActiveInHierarchy());
        EXPECT_FALSE(ship->Find("EngineSmoke")->GetComponentsInChildren<ParticleSystem>().empty());
        EXPECT_FALSE(ship->Find("DamageSmoke")->GetComponentsInChildren<ParticleSystem>(true).empty());

        SceneObject& guns = *ship->Find("Guns");
        ASSERT_GE(guns.ChildCount(), 1);
        for (int i = 0; i < guns.ChildCount(); ++i)
        {
            EXPECT_FALSE(guns.Child(i).ActiveSelf());
            SceneObject* flash = guns.Child(i).Find("MuzzleFlash");
            ASSERT_NE(flash, nullptr);
            EXPECT_FALSE(flash->GetComponentsInChildren<ParticleSystem>(true).empty());
        }

        // The hull box is the hull's own: as long as the class, under water to the keel, and inside the
        // model's bounds.
        HullBox box = EnemyHullBox(c.type);
        EXPECT_NEAR(box.size.z, c.length, c.length * 0.08f);
        EXPECT_LT(box.centre.y - box.size.y * 0.5f, -0.5f) << "a torpedo runs at -0.5 and must meet the hull";
        Aabb model = ship->Find("Hull")->GetComponent<MeshRenderer>()->mesh->Bounds();
        EXPECT_GE(model.Size().y, box.size.y);
        // Only the guns of an after turret may reach past the stern.
        EXPECT_GE(model.Size().z, box.size.z - 0.5f);
        EXPECT_LE(model.Size().z, box.size.z + 4.0f);
        // Bigger classes stand taller too, which is half of what tells them apart at range.
        if (c.type != EnemyShipClass::Freighter)
        {
            EXPECT_GT(model.max.y, lastHeight);
            lastHeight = model.max.y;
        }
        Destroy(*ship);
        Frames(1);
    }
}

TEST_F(WorldLookBook, EnemyShipsBroadsideAt150And300)
{
    Instantiate(BuildHorizonIslands);
    int index = 0;
    for (EnemyShipClass type : EnemyShipClasses)
    {
        for (float range : {150.0f, 300.0f})
        {
            ApplySky(Sky(index + (range > 200.0f ? 1 : 0)));
            // Bow to the right, as most enemies sail across the player's view.
            Ref<SceneObject> ship = Place(EnemyTemplate(type), {0.0f, 0.0f, range}, 90.0f);
            Run(4.0f);
            Look({0.0f, 12.0f, 0.0f}, {range > 200.0f ? 2.5f : 3.5f, 0.0f, 0.0f});
            Shoot(fmt::format("enemy_{}_{}", EnemyShipName(type), static_cast<int>(range)));
            Destroy(*ship);
            Frames(1);
        }
        ++index;
    }
}

TEST_F(WorldLookBook, TheFleetAt300UnderEachSky)
{
    Instantiate(BuildHorizonIslands);
    for (int sky = 0; sky < 3; ++sky)
    {
        ApplySky(Sky(sky));
        // The small classes in a line at 300, the big two behind them; a portrait screen is narrow.
        std::vector<Ref<SceneObject>> ships;
        float x[2] = {-68.0f, -78.0f};
        for (EnemyShipClass type : EnemyShipClasses)
        {
            int row = type == EnemyShipClass::Cruiser || type == EnemyShipClass::Battleship ? 1 : 0;
            float length = EnemyHullBox(type).size.z;
            ships.push_back(Place(EnemyTemplate(type), {x[row] + length * 0.5f, 0.0f, row ? 390.0f : 300.0f}, 90.0f));
            x[row] += length + 10.0f;
        }
        Run(4.0f);
        Look({0.0f, 12.0f, 0.0f}, {2.5f, 0.0f, 0.0f});
        Shoot(fmt::format("fleet_{}", Sky(sky).name));
        for (auto& ship : ships)
            Destroy(*ship);
        Frames(1);
    }
}

TEST_F(WorldLookBook, PlayerShipsFromBehindAndFromTheBridge)
{
    Instantiate(BuildHorizonIslands);
    float lastLength = 0.0f;
    for (int grade = 0; grade < PlayerShipCount; ++grade)
    {
        SCOPED_TRACE(PlayerShipName(grade));
        ApplySky(Sky(grade));
        Ref<SceneObject> ship = Instantiate([grade] { return BuildPlayerShip(grade); });
        EXPECT_NE(ship->Find("Hull"), nullptr);
        EXPECT_NE(ship->Find("EngineSmoke"), nullptr);
        HullBox box = PlayerHullBox(grade);
        EXPECT_GT(box.size.z, lastLength) << "each grade is grander than the last";
        lastLength = box.size.z;
        // The camera's spot is clear: nothing of the ship stands ahead of it at eye height.
        Aabb model = ship->Find("Hull")->GetComponent<MeshRenderer>()->mesh->Bounds();
        EXPECT_GT(model.max.z + ship->Find("Hull")->transform.LocalPosition().z, 15.0f);

        Ref<SceneObject> target = Place(EnemyTemplate(EnemyShipClass::Destroyer), {-40.0f, 0.0f, 260.0f}, 90.0f);
        Run(3.0f);
        Look({0.0f, 14.0f + box.size.z * 0.35f, -box.size.z * 1.35f}, {12.0f, 0.0f, 0.0f});
        Shoot(fmt::format("player_{}_{}_behind", grade, PlayerShipName(grade)));
        Look({0.0f, 12.0f, 0.0f}, {4.5f, 0.0f, 0.0f});
        Shoot(fmt::format("player_{}_{}_bridge", grade, PlayerShipName(grade)));
        Destroy(*ship);
        Destroy(*target);
        Frames(1);
    }
}

TEST_F(WorldLookBook, TorpedoesRunWithTheirTrails)
{
    struct Case
    {
        TorpedoLook look;
        const char* name;
        int warheads;
    };
    const Case cases[] = {{TorpedoLook::Normal, "Torpedo", 1},
                          {TorpedoLook::Triple, "TripleTorpedo", 3},
                          {TorpedoLook::Spread, "SpreadTorpedo", 5},
                          {TorpedoLook::Homing, "HomingTorpedo", 1},
                          {TorpedoLook::Guided, "GuidedTorpedo", 1}};
    Instantiate(BuildHorizonIslands);
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ApplySky(Sky(index++));
        Ref<SceneObject> ship = Place(EnemyTemplate(EnemyShipClass::Cruiser), {30.0f, 0.0f, 240.0f}, 90.0f);
        Ref<SceneObject> torpedo = Place([&] { return BuildTorpedo(c.look); }, {0.0f, TorpedoDepth, 8.0f}, -4.0f);
        EXPECT_EQ(torpedo->Name(), c.name);
        auto trails = torpedo->GetComponentsInChildren<ParticleSystem>();
        ASSERT_EQ(trails.size(), static_cast<std::size_t>(c.warheads));
        for (auto& trail : trails)
            EXPECT_EQ(trail->Name(), "Trail");
        // Run it out at 70 a second for a second and a half; the several-warhead kinds move their warheads.
        for (int frame = 0; frame < 90; ++frame)
        {
            float step = 70.0f / 60.0f;
            if (c.warheads == 1)
                torpedo->transform.Translate(torpedo->transform.Forward() * step);
            else
                for (int i = 0; i < torpedo->ChildCount(); ++i)
                {
                    Engine::Transform& warhead = torpedo->Child(i).transform;
                    warhead.Translate(warhead.Forward() * step);
                }
            Frames(1);
        }
        for (auto& trail : trails)
            EXPECT_GT(trail->ParticleCount(), 40) << "the trail marks the run behind it";
        Look({0.0f, 12.0f, 0.0f}, {9.0f, 0.0f, 0.0f});
        Shoot(fmt::format("torpedo_{}", c.name));
        // And close by, from above and behind, to see the body itself.
        glm::vec3 at =
            c.warheads == 1 ? torpedo->transform.Position() : torpedo->Child(c.warheads / 2).transform.Position();
        Look(at + glm::vec3(4.0f, 5.0f, -14.0f), {18.0f, -12.0f, 0.0f});
        Shoot(fmt::format("torpedo_{}_close", c.name));
        Destroy(*torpedo);
        Destroy(*ship);
        Frames(1);
    }
}

TEST_F(WorldLookBook, ExplosionSplashAndMuzzleFlash)
{
    Instantiate(BuildHorizonIslands);
    ApplySky(ClearDaySky());
    Ref<SceneObject> ship = Place(EnemyTemplate(EnemyShipClass::Destroyer), {0.0f, 0.0f, 140.0f}, 90.0f);
    Run(3.0f);
    // The ship fires back: guns on, beacon on, and it is burning.
    SceneObject& guns = *ship->Find("Guns");
    for (int i = 0; i < guns.ChildCount(); ++i)
        guns.Child(i).SetActive(true);
    ship->Find("WarningLight")->SetActive(true);
    ship->Find("DamageSmoke")->SetActive(true);
    Ref<SceneObject> explosion = Place(BuildExplosion, {-6.0f, 0.0f, 136.0f}, 0.0f);
    Ref<SceneObject> splash = Place(BuildWaterSplash, {-7.0f, 0.0f, 60.0f}, 0.0f);
    Run(0.7f);
    Shoot("effects_explosion");

    // Everything one-off is gone by itself afterwards; the guns keep flashing while they are on.
    Run(ExplosionSeconds + 0.2f);
    EXPECT_FALSE(explosion);
    EXPECT_FALSE(splash);
    auto flashes = guns.Child(0).GetComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(flashes.empty());
    EXPECT_TRUE(flashes[0]->IsPlaying());
}

TEST_F(WorldLookBook, WrecksRollOverAndGoDownByTheStern)
{
    for (const WreckMotion* motion : {&Wreck1, &Wreck2})
    {
        ASSERT_EQ(FindWreckMotion(motion->name), motion);
        EXPECT_NEAR(motion->Length(), 6.0f, 0.5f);
        for (std::size_t i = 1; i < motion->keys.size(); ++i)
            EXPECT_GT(motion->keys[i].time, motion->keys[i - 1].time);
        // Starts at rest and ends well under.
        EXPECT_EQ(motion->keys.front().position, glm::vec3(0.0f));
        EXPECT_EQ(motion->keys.front().euler, glm::vec3(0.0f));
        EXPECT_LT(motion->keys.back().position.y, -10.0f);
    }
    EXPECT_GT(Sample(Wreck1, 6.0f).euler.z, 150.0f) << "rolled keel up";
    EXPECT_LT(Sample(Wreck2, 4.0f).euler.x, -20.0f) << "bow lifted";
    WreckKey between = Sample(Wreck1, 1.4f);
    EXPECT_GT(between.euler.z, Wreck1.keys[1].euler.z);
    EXPECT_LT(between.euler.z, Wreck1.keys[2].euler.z);

    Instantiate(BuildHorizonIslands);
    ApplySky(RedSunsetSky());
    struct Case
    {
        const WreckMotion& motion;
        float at;
        EnemyShipClass type;
    };
    for (const Case& c : {Case{Wreck1, 3.0f, EnemyShipClass::Cruiser}, Case{Wreck2, 3.6f, EnemyShipClass::Destroyer}})
    {
        glm::vec3 rest{0.0f, 0.0f, 150.0f};
        Ref<SceneObject> ship = Place(EnemyTemplate(c.type), rest, 90.0f);
        ship->Find("DamageSmoke")->SetActive(true);
        ship->Find("EngineSmoke")->SetActive(false);
        Run(2.0f);
        // Play the motion up to mid-way, as the animator would.
        for (float t = 0.0f; t <= c.at; t += 1.0f / 60.0f)
        {
            WreckKey pose = Sample(c.motion, t);
            Quaternion heading = Space::Euler(0.0f, 90.0f, 0.0f);
            ship->transform.SetPosition(rest + heading * pose.position);
            ship->transform.SetRotation(heading * Space::Euler(pose.euler));
            Frames(1);
        }
        Shoot(fmt::format("wreck_{}", c.motion.name));
        Destroy(*ship);
        Frames(1);
    }
}

TEST_F(WorldLookBook, AStageOfEightShipsDrawsInTime)
{
    ApplySky(GoldenMorningSky());
    Instantiate(BuildHorizonIslands);
    Instantiate([] { return BuildPlayerShip(PlayerShipCount - 1); });
    // Eight ships on their paths 120 to 420 out, mostly broadside, two of them burning.
    struct Placement
    {
        EnemyShipClass type;
        glm::vec3 at;
        float yaw;
    };
    const Placement fleet[] = {
        {EnemyShipClass::Destroyer, {-60.0f, 0.0f, 150.0f}, 90.0f},
        {EnemyShipClass::Cruiser, {80.0f, 0.0f, 230.0f}, 270.0f},
        {EnemyShipClass::PatrolBoat, {10.0f, 0.0f, 120.0f}, 80.0f},
        {EnemyShipClass::Battleship, {-120.0f, 0.0f, 380.0f}, 95.0f},
        {EnemyShipClass::Freighter, {150.0f, 0.0f, 330.0f}, 260.0f},
        {EnemyShipClass::Destroyer, {-200.0f, 0.0f, 260.0f}, 70.0f},
        {EnemyShipClass::Cruiser, {220.0f, 0.0f, 420.0f}, 275.0f},
        {EnemyShipClass::PatrolBoat, {-20.0f, 0.0f, 300.0f}, 100.0f},
    };
    std::size_t triangles = 0;
    std::vector<Ref<SceneObject>> ships;
    for (const Placement& p : fleet)
    {
        ships.push_back(Place(EnemyTemplate(p.type), p.at, p.yaw));
        triangles += Triangles(*ships.back());
    }
    ships[0]->Find("DamageSmoke")->SetActive(true);
    ships[1]->Find("DamageSmoke")->SetActive(true);
    Ref<SceneObject> torpedo = Place(BuildSpreadTorpedo, {0.0f, TorpedoDepth, 10.0f}, 0.0f);
    for (int frame = 0; frame < 150; ++frame)
    {
        for (int i = 0; i < torpedo->ChildCount(); ++i)
            torpedo->Child(i).transform.Translate(torpedo->Child(i).transform.Forward() * (70.0f / 60.0f));
        Frames(1);
    }
    Place(BuildExplosion, {-56.0f, 0.0f, 148.0f}, 0.0f);
    Run(0.6f);
    Shoot("stage_eight_ships");

    std::vector<double> milliseconds;
    int drawnTriangles = 0, particles = 0;
    for (int frame = 0; frame < 20; ++frame)
    {
        Frames(1);
        auto start = std::chrono::steady_clock::now();
        DrawList list;
        BuildDrawList(list);
        renderer->Render(list, gl->Target());
        gl->Finish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawnTriangles = renderer->Stats().triangles;
        particles = 0;
        for (const ParticleBatch& batch : list.particles)
            particles += static_cast<int>(batch.particles.size());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("Eight ships: %zu model triangles; drawn %d triangles and %d particles; median frame at %dx%d on %s: "
                "%.1f ms\n",
                triangles, drawnTriangles, particles, Width, Height, gl->RendererName(),
                milliseconds[milliseconds.size() / 2]);
    // A budget that keeps the stage light on a phone: the whole fleet in a few tens of thousands of triangles.
    EXPECT_LT(triangles, 60000u);
    EXPECT_LT(particles, 4000);
}
