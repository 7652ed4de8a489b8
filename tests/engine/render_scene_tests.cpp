// The scene side of drawing: cameras project and cast rays the way the space promises, the scenes walk
// into a draw list, render settings start afresh with each run, and particle systems emit, age and stop
// on the cosmetic generator in the particle phase of the frame.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

using namespace Engine;

namespace
{
// The tests work on a portrait screen of 540 by 960 pixels, so its middle is (270, 480) and a
// camera that fills it has an aspect of 0.5625. The pixel figures in the tests depend on that
// size.
class RenderScene : public Testing::WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Input::FeedScreenSize(540, 960);
    }

    // The local handle goes out of scope on return while the tests go on using the component, so
    // it is the scene that has to keep the object alive.
    static Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler)
    {
        auto object = SceneObject::Create("Camera");
        object->transform.SetPosition(position);
        object->transform.SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }

    // The tolerance bounds the length of the whole error vector, not each component by itself, and
    // a difference exactly as long as the tolerance fails.
    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
    {
        EXPECT_LT(glm::length(actual - expected), tolerance)
            << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
            << expected.y << ", " << expected.z << ")";
    }
};

TEST_F(RenderScene, CamerasProjectAndCastRaysInTheEnginesSpace)
{
    Camera& camera = MakeCamera({0.0f, 12.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    // Straight ahead is the middle of the screen, z the distance; right is right and up is up.
    ExpectNear(camera.WorldToScreenPoint({0.0f, 12.0f, 100.0f}), {270.0f, 480.0f, 100.0f}, 1e-2f);
    // These two only fix the signs: a flipped x or y axis would still pass the check at the middle
    // of the screen.
    EXPECT_GT(camera.WorldToScreenPoint({10.0f, 12.0f, 100.0f}).x, 270.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0.0f, 20.0f, 100.0f}).y, 480.0f);
    // The field of view is vertical: the top edge of the screen is half of it above the axis.
    float top = 100.0f * std::tan(glm::radians(camera.fieldOfView * 0.5f));
    // Screen y counts upwards from the bottom, so a point on the top edge of the view reads 960
    // and not 0.
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 12.0f + top, 100.0f}).y, 960.0f, 0.05f);

    Ray middle = camera.ScreenPointToRay({270.0f, 480.0f, 0.0f});
    ExpectNear(middle.direction, {0.0f, 0.0f, 1.0f}, 1e-4f);
    // The camera stands at z = 0 and looks along +z, so the origin's z is its distance ahead of
    // the camera: rays start on the near plane, not at the eye.
    EXPECT_NEAR(middle.origin.z, camera.nearClipPlane, 1e-3f);

    // Yaw 90 looks along +x; a positive pitch looks down.
    Camera& turned = MakeCamera({0.0f, 0.0f, 0.0f}, {10.0f, 90.0f, 0.0f});
    // Pitch 10 with yaw 90 gives a direction of about (0.98, -0.17, 0), which clears both bounds
    // below and would miss them if either angle turned the other way.
    Ray down = turned.ScreenPointToRay({270.0f, 480.0f, 0.0f});
    EXPECT_GT(down.direction.x, 0.9f);
    EXPECT_LT(down.direction.y, -0.1f);

    // Screen to world and back, through a narrower viewport and for an orthographic camera too.
    Camera& boxed = MakeCamera({5.0f, 3.0f, -2.0f}, {4.0f, 30.0f, 0.0f});
    // Half the width and half the height leave 270 by 480 pixels, so the aspect is still 0.5625
    // although the view no longer fills the screen.
    boxed.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    // Pitch 90 looks straight down from a height of 50, with world +z towards the top of the
    // screen. Size 20 is half the view's height, so world z = 20 lies on the top edge, at viewport
    // y = 1, whatever the depth.
    Camera& flat = MakeCamera({0.0f, 50.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    flat.orthographic = true;
    flat.orthographicSize = 20.0f;
    // All three points lie in front of all three cameras; a point behind a perspective camera has
    // no pixel to come back from.
    for (Camera* c : {&camera, &boxed, &flat})
        for (glm::vec3 p :
             {glm::vec3(3.0f, 4.0f, 40.0f), glm::vec3(-20.0f, 0.0f, 150.0f), glm::vec3(8.0f, -2.0f, 9.0f)})
        {
            glm::vec3 screen = c->WorldToScreenPoint(p);
            // The tolerance grows with depth, as float error does: it is 0.01 up to a depth of 100
            // and, for example, 0.015 at 150.
            ExpectNear(c->ScreenToWorldPoint(screen), p, 1e-2f * std::max(1.0f, screen.z * 0.01f));
            Ray ray = c->ScreenPointToRay(screen);
            glm::vec3 along = p - ray.origin;
            // For a unit direction the length of the cross product is the point's distance from
            // the ray's line. The bound is 2 percent of the distance along it, so near and far
            // points are judged alike.
            EXPECT_NEAR(glm::length(glm::cross(along, ray.direction)), 0.0f, 2e-2f * glm::length(along))
                << "the ray through a point's pixel passes through the point";
        }
    // Viewport coordinates run from 0 to 1 inside the camera's own rectangle, with z still the
    // distance, so (0.5, 0.5, 10) is the middle of the smaller view.
    ExpectNear(boxed.WorldToViewportPoint(boxed.ViewportToWorldPoint({0.5f, 0.5f, 10.0f})), {0.5f, 0.5f, 10.0f}, 1e-3f);
    EXPECT_NEAR(boxed.Aspect(), 540.0f * 0.5f / (960.0f * 0.5f), 1e-5f);
    // Orthographic: half the view's height is the size.
    EXPECT_NEAR(flat.WorldToViewportPoint({0.0f, 0.0f, 20.0f}).y, 1.0f, 1e-4f);
}

TEST_F(RenderScene, TheMainCameraIsTheEnabledOneTaggedSo)
{
    // The untagged camera is made first, so a lookup that merely took the first camera would fail.
    Camera& other = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    Camera& main = MakeCamera({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    main.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main().Get(), &main);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    // Disabling the tagged camera leaves no main camera at all: the lookup does not fall back to
    // the other one, which is still enabled and listed.
    main.SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::AllCameras()[0].Get(), &other);
}

TEST_F(RenderScene, TheScenesWalkIntoTheDrawList)
{
    Camera& camera = MakeCamera({0.0f, 12.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    // The mask is a set of layer bits, here layer 3 alone, and goes into the list unchanged as the
    // camera's layerMask.
    camera.cullingMask = 1u << 3;
    camera.depth = 2.0f;
    auto box = std::make_shared<Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
    // Each call yields a renderer that would be drawn. The callers below then spoil one condition
    // apiece, so an item too many points to the check that was missed.
    auto addRenderer = [&](const char* name, const glm::vec3& position) -> MeshRenderer& {
        auto object = SceneObject::Create(name);
        object->transform.SetPosition(position);
        auto& renderer = object->AddComponent<MeshRenderer>();
        renderer.mesh = box;
        return renderer;
    };
    MeshRenderer& ship = addRenderer("Ship", {1.0f, 2.0f, 3.0f});
    ship.Owner().SetLayer(3);
    ship.material.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    addRenderer("Off", {0.0f, 0.0f, 0.0f}).SetEnabled(false);
    addRenderer("Hidden", {0.0f, 0.0f, 0.0f}).Owner().SetActive(false);
    addRenderer("Empty", {0.0f, 0.0f, 0.0f}).mesh = nullptr;

    auto sun = SceneObject::Create("Sun");
    sun->transform.SetEulerAngles({30.0f, 0.0f, 0.0f});
    // The first light is the weaker of the two, 1.2 against 5.0, so choosing the brightest instead
    // of the first would be noticed.
    sun->AddComponent<Light>().intensity = 1.2f;
    auto second = SceneObject::Create("SecondSun");
    second->AddComponent<Light>().intensity = 5.0f;

    auto smoke = SceneObject::Create("Smoke");
    auto& particles = smoke->AddComponent<ParticleSystem>();
    particles.look = ParticleShape::Smoke;
    // Emit adds the particles at once, and no frame runs before the list is built, so none has
    // aged away and the count is still 3.
    particles.Emit(3);

    RenderSettings::SetFog(true);
    RenderSettings::SetFogColour({0.42f, 0.73f, 0.81f});
    RenderSettings::SetFogEndDistance(2500.0f);

    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.cameras.size(), 1u);
    EXPECT_EQ(list.cameras[0].layerMask, 1u << 3);
    EXPECT_EQ(list.cameras[0].depth, 2.0f);
    // FindCamera gives an index into the list's cameras, looked up by the camera's draw id.
    EXPECT_EQ(list.FindCamera(camera.DrawId()), 0);
    ASSERT_EQ(list.items.size(), 1u) << "only the enabled renderer on an active object with a mesh";
    EXPECT_EQ(list.items[0].layer, 3u);
    EXPECT_EQ(list.items[0].material.colour, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // Column 3 of a glm matrix holds the translation, so this is the object's world position.
    EXPECT_EQ(glm::vec3(list.items[0].world[3]), glm::vec3(1.0f, 2.0f, 3.0f));
    // The bounds are in world space: the unit box, centred on its own origin, moves with the
    // object to (1, 2, 3) and keeps its size.
    ExpectNear(ship.Bounds().center, {1.0f, 2.0f, 3.0f}, 1e-5f);
    ExpectNear(ship.Bounds().size(), {1.0f, 1.0f, 1.0f}, 1e-5f);
    EXPECT_FLOAT_EQ(list.light.intensity, 1.2f) << "the first light lights the frame";
    // The light's direction is the way its rays travel, whereas the sky wants the way towards the
    // sun, hence the opposite signs in these two checks.
    ExpectNear(list.light.direction, sun->transform.Forward(), 1e-5f);
    ExpectNear(list.sky.sunDirection, -sun->transform.Forward(), 1e-5f);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].particles.size(), 3u);
    EXPECT_EQ(list.particles[0].shape, ParticleShape::Smoke);
    EXPECT_TRUE(list.fog.enabled);
    EXPECT_EQ(list.fog.colour, glm::vec3(0.42f, 0.73f, 0.81f));
    EXPECT_EQ(list.fog.end, 2500.0f);
}

TEST_F(RenderScene, RenderSettingsStartAfreshWithEachRun)
{
    // The defaults are read before anything is changed, so the test holds whatever their values
    // are; the fog switch is inverted for the same reason.
    FogSettings defaults = RenderSettings::FogAsDrawn();
    RenderSettings::SetFog(!defaults.enabled);
    RenderSettings::SetFogStartDistance(0.0f);
    RenderSettings::SetFogEndDistance(3000.0f);
    SkyParameters sky;
    sky.cloudCover = 0.9f;
    RenderSettings::SetSkybox(sky);
    EXPECT_EQ(RenderSettings::Skybox().cloudCover, 0.9f);
    EXPECT_EQ(RenderSettings::FogEndDistance(), 3000.0f);

    World::Begin();
    EXPECT_EQ(RenderSettings::Fog(), defaults.enabled);
    EXPECT_EQ(RenderSettings::FogEndDistance(), defaults.end);
    EXPECT_EQ(RenderSettings::Skybox().cloudCover, SkyParameters{}.cloudCover);

    RenderSettings::SetFogEndDistance(10.0f);
    // Reset restores the defaults by itself, without a new run being started.
    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::FogEndDistance(), defaults.end);
}

TEST_F(RenderScene, SharedShaderValuesGoIntoTheDrawListAndStartAfreshWithEachRun)
{
    auto ripples = std::make_shared<Texture>(TextureFormat::R8, 4, 4);
    ShaderGlobals::SetFloat("_Depth", 1.0f);
    ShaderGlobals::SetFloat("_Depth", 2.5f);
    ShaderGlobals::SetTexture("_Ripples", ripples);
    EXPECT_EQ(ShaderGlobals::Float("_Depth"), 2.5f) << "the later value replaces the earlier";
    // An unset float comes back as an empty optional, which keeps it distinct from a value of
    // zero; an unset texture is simply null.
    EXPECT_FALSE(ShaderGlobals::Float("_Unset").has_value());
    EXPECT_EQ(ShaderGlobals::Texture("_Ripples"), ripples);
    EXPECT_EQ(ShaderGlobals::Texture("_Unset"), nullptr);

    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.globalFloats.size(), 1u);
    EXPECT_EQ(list.globalFloats.at("_Depth"), 2.5f);
    ASSERT_EQ(list.globalTextures.count("_Ripples"), 1u);
    // The list's map holds a key rather than the texture itself, and FindTexture resolves that key
    // to the very object that was set.
    EXPECT_EQ(list.FindTexture(list.globalTextures.at("_Ripples")), ripples.get());

    World::Begin();
    EXPECT_FALSE(ShaderGlobals::Float("_Depth").has_value());
    EXPECT_EQ(ShaderGlobals::Texture("_Ripples"), nullptr);
    // The same list is filled a second time on purpose: building has to drop what the previous
    // build left, or the old values would still be in it.
    BuildDrawList(list);
    EXPECT_TRUE(list.globalFloats.empty());
    EXPECT_TRUE(list.globalTextures.empty());
}

class RenderParticles : public RenderScene
{
protected:
    ParticleSystem& MakeSystem(const glm::vec3& position = glm::vec3(0.0f))
    {
        auto object = SceneObject::Create("Effect");
        object->transform.SetPosition(position);
        auto& system = object->AddComponent<ParticleSystem>();
        return system;
    }
};

TEST_F(RenderParticles, EmitAtTheirRateInBurstsAndLiveTheirLifetime)
{
    ParticleSystem& steady = MakeSystem();
    steady.rateOverTime = 30.0f;
    steady.lifetime = {0.5f, 0.5f};
    ParticleSystem& burst = MakeSystem();
    burst.rateOverTime = 0.0f;
    // Each burst is a time within the cycle and a count: 20 at the start and 5 after one second of
    // every two-second cycle. The ten-second lifetime keeps them all alive through the test, so
    // the counts add up.
    burst.bursts = {{0.0f, 20}, {1.0f, 5}};
    burst.duration = 2.0f;
    burst.lifetime = {10.0f, 10.0f};
    steady.Play();
    burst.Play();
    Run(0.25f);
    // Thirty a second for a quarter of a second is 7.5; the slack covers where the frame steps
    // fall.
    EXPECT_NEAR(steady.ParticleCount(), 30 * 0.25f, 1.5f);
    EXPECT_EQ(burst.ParticleCount(), 20);
    Run(1.0f);
    // Half a second of life at thirty a second.
    EXPECT_NEAR(steady.ParticleCount(), 15, 1.5f);
    EXPECT_EQ(burst.ParticleCount(), 25);
    // At 2.25 seconds the second cycle has fired its first burst but not its second: 20 + 5 + 20 =
    // 45.
    Run(1.0f); // the next cycle fires its bursts again
    EXPECT_EQ(burst.ParticleCount(), 45);

    // With 45 alive there is room for one more, so nine of the ten asked for are dropped.
    burst.maxParticles = 46;
    burst.Emit(10);
    EXPECT_EQ(burst.ParticleCount(), 46) << "never more than the maximum";

    steady.emissionEnabled = false;
    // 0.6 seconds outlasts the half-second lifetime. Turning emission off is not a stop, so the
    // system still counts as playing with nothing left alive.
    Run(0.6f);
    EXPECT_EQ(steady.ParticleCount(), 0) << "emission off: the live ones die out";
    EXPECT_TRUE(steady.IsPlaying());
}

TEST_F(RenderParticles, StoppingRaisesStoppedOnceTheLastParticleHasDied)
{
    ParticleSystem& smoke = MakeSystem();
    smoke.lifetime = {1.0f, 1.0f};
    smoke.Play();
    int stopped = 0;
    smoke.OnStopped.Subscribe([&] { ++stopped; });
    Run(0.5f);
    ASSERT_GT(smoke.ParticleCount(), 0);
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_TRUE(smoke.IsAlive());
    // A particle emitted just before the stop still has about half of its one second left here, so
    // the event must not have been raised yet.
    Run(0.5f);
    EXPECT_EQ(stopped, 0);
    Run(0.6f);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    EXPECT_EQ(stopped, 1);
    // The extra second shows that the event is raised once per stop and not again on each frame
    // with no particles.
    Run(1.0f);
    EXPECT_EQ(stopped, 1);

    // A single cycle stops by itself.
    ParticleSystem& flash = MakeSystem();
    flash.looping = false;
    flash.duration = 0.3f;
    flash.lifetime = {0.2f, 0.2f};
    flash.Play();
    int flashStopped = 0;
    flash.OnStopped.Subscribe([&] { ++flashStopped; });
    // The cycle ends at 0.3, before this run does. A particle born at its very end dies by about
    // 0.5, well inside the 0.7 seconds the two runs cover.
    Run(0.4f);
    EXPECT_FALSE(flash.IsPlaying());
    Run(0.3f);
    EXPECT_EQ(flashStopped, 1);
    EXPECT_FALSE(flash.IsAlive());

    // Switching the object off clears the effect; it plays afresh when it comes back.
    smoke.Play();
    Run(0.2f);
    smoke.Owner().SetActive(false);
    EXPECT_EQ(smoke.ParticleCount(), 0);
    smoke.Owner().SetActive(true);
    EXPECT_TRUE(smoke.IsPlaying());
}

TEST_F(RenderParticles, SizeColourGravityAndSimulationSpace)
{
    ParticleSystem& system = MakeSystem({0.0f, 10.0f, 0.0f});
    // With automatic play off and the system stopped, the particle from Emit is the only one,
    // which the index 0 below relies on.
    system.playOnAwake = false;
    system.Stop(true);
    // Ranges with equal ends and a radius of zero take the randomness out: the particle starts at
    // rest exactly at the emitter.
    system.speed = {0.0f, 0.0f};
    system.radius = 0.0f;
    system.lifetime = {2.0f, 2.0f};
    system.size = {2.0f, 2.0f};
    system.gravity = 1.0f;
    system.colour = {1.0f, 0.5f, 0.5f, 1.0f};
    // The keys pair a fraction of the life with a factor. At half life the size factor is 2, which
    // makes 2 * 2 = 4, and the alpha is halfway from 1 to 0; green stays at 0.5 * 1.
    system.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 3.0f}};
    system.colourOverLife = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    system.simulationSpace = ParticleSimulationSpace::World;
    system.Emit(1);
    // The whole second is taken as a single step that updates speed before position, so the
    // particle falls 9.81 to y = 0.19; splitting it into smaller steps would bring the fall nearer
    // to 4.9 and break the check.
    system.Simulate(1.0f);
    // The batch is kept in a local because p refers into it.
    ParticleBatch batch = system.Batch();
    ASSERT_EQ(batch.particles.size(), 1u);
    const Particle& p = batch.particles[0];
    EXPECT_NEAR(p.size, 2.0f * 2.0f, 1e-4f) << "halfway through its life: halfway from 1 to 3 times";
    EXPECT_NEAR(p.colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.colour.g, 0.5f, 1e-4f);
    // One step of a second under gravity from rest: the speed after it times the second.
    EXPECT_NEAR(p.position.y, 10.0f - 9.81f, 1e-3f);

    // World space stays put when the emitter moves; local space goes with it.
    system.Owner().transform.SetPosition({100.0f, 10.0f, 0.0f});
    EXPECT_NEAR(system.Batch().particles[0].position.x, 0.0f, 1e-4f);
    system.simulationSpace = ParticleSimulationSpace::Local;
    system.gravity = 0.0f;
    // The particle simulated in world space has to go first, or index 0 would still be that one.
    system.Clear();
    system.Emit(1);
    // The batch gives world positions in either space, so a particle held at the local origin
    // reads the emitter's own x, first 100 and then -50.
    EXPECT_NEAR(system.Batch().particles[0].position.x, 100.0f, 1e-4f);
    system.Owner().transform.SetPosition({-50.0f, 10.0f, 0.0f});
    EXPECT_NEAR(system.Batch().particles[0].position.x, -50.0f, 1e-4f);
}

TEST_F(RenderParticles, ShapesAimTheirParticlesAndDrawOnlyFromTheCosmeticGenerator)
{
    // The state is taken before any system exists, so creating them, emitting and simulating are
    // all covered by the comparison at the end.
    RandomState gameplay = Rng().State();
    ParticleSystem& cone = MakeSystem();
    cone.playOnAwake = false;
    cone.Stop(true);
    cone.angle = 20.0f;
    // All start at the origin and fly at speed 1 for one second, so the normalised position is the
    // direction each was sent in.
    cone.radius = 0.0f;
    cone.speed = {1.0f, 1.0f};
    cone.simulationSpace = ParticleSimulationSpace::World;
    cone.Owner().transform.SetEulerAngles({0.0f, 90.0f, 0.0f}); // forward is +x
    ParticleSystem& sphere = MakeSystem();
    sphere.playOnAwake = false;
    sphere.Stop(true);
    sphere.radius = 2.0f;
    sphere.speed = {0.0f, 0.0f};
    cone.Emit(200);
    sphere.Emit(200);
    cone.Simulate(1.0f);
    glm::vec3 average{0.0f};
    for (const Particle& p : cone.Batch().particles)
    {
        glm::vec3 direction = glm::normalize(p.position);
        // The x component is the cosine of the angle to the +x axis, so it may not fall below cos
        // 20, about 0.94.
        EXPECT_GE(direction.x, std::cos(glm::radians(20.0f)) - 1e-4f) << "inside the cone";
        average += p.position;
    }
    for (const Particle& p : sphere.Batch().particles)
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
    // Inside the cone is not enough: the particles must also spread evenly round the axis. Their
    // average has to lie within about 8 degrees of it.
    EXPECT_GT(glm::normalize(average).x, 0.99f);
    EXPECT_EQ(Rng().State(), gameplay) << "effects never move the gameplay sequence";
}
}
