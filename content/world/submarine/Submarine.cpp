/*
 * Assembles the submarine stage in code: the player's rig with its camera and torpedo tubes, the
 * water and sea bed around it, and the enemy boats with their courses. BuildSubmarineModel makes
 * the boat for both sides. BuildSubmarineController wires the player's side together under one
 * inactive root, and BuildStageSubmarine adds health, collider and movement to an enemy. Meshes
 * and the wreck animation are built on first use and then shared. Several parts find each other by
 * name or layer, so "Wreck", "WreckFx" and SubmarineLayer must agree wherever they appear.
 */
#include "content/world/submarine/Submarine.h"

#include "content/levels/Levels.h"
#include "content/world/EffectLifetime.h"
#include "content/world/Effects.h"
#include "content/world/ModelKit.h"
#include "content/world/Torpedoes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/airdefense/TimerCounter.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/effects/CausticsController.h"
#include "game/combat/effects/FogControl.h"
#include "game/combat/enemies/EnemyController.h"
#include "game/combat/enemies/HealthComponent.h"
#include "game/combat/submarine/EnemySubmarine.h"
#include "game/combat/submarine/PlayerControllerSubmarine.h"
#include "game/combat/submarine/TorpedoLauncher.h"
#include "game/profile/GameDataController.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

namespace Korvane::Content
{
namespace
{
using namespace Engine::MeshBuilder;

// The hull's main parts, the screw's place and the hit box are worked out from these two, so a
// change here reshapes them all.
constexpr float HullLength = 34;
constexpr float HullRadius = 2.1f;
// The sea bed lies this far down; the stage is fought between it and the surface.
constexpr float SeaBedDepth = 78;

// The light on everything under water goes out with the stage, so no other stage is dappled.
class CausticsSwitch : public Engine::Component
{
protected:
    void OnDisable() override { Engine::ShaderGlobals::SetFloat("_CausticsWave1_Multiply", 0); }
};

// Above the surface the camera shows the sky; under it, the water's own colour, which the fog
// fades everything into.
class UnderwaterClear : public Engine::Component
{
protected:
    void AfterFrame() override
    {
        auto camera = GetComponent<Engine::Camera>();
        if (!camera)
            return;
        // The water surface is the plane y = 0; a camera exactly on it still counts as above.
        bool under = Transform().Position().y < 0;
        camera->clearFlags = under ? Engine::ClearFlags::SolidColour : Engine::ClearFlags::Sky;
        // Copied each frame, so the background follows the fog colour when that changes during the
        // stage.
        camera->backgroundColour = glm::vec4(Engine::RenderSettings::FogColour(), 1);
    }
};

// Keeps what the stage does not want (the player's surface ship) out of sight while it runs.
class HideWhileActive : public Engine::Component
{
public:
    // Has to be filled before the component is enabled, since OnEnable goes through it once. No
    // earlier state is kept: each object still alive is made active on disable, so list only those
    // that are to be visible after the stage.
    std::vector<Engine::Ref<Engine::SceneObject>> hidden;

protected:
    void OnEnable() override
    {
        for (auto& object : hidden)
            if (object)
                object->SetActive(false);
    }
    void OnDisable() override
    {
        for (auto& object : hidden)
            if (object)
                object->SetActive(true);
    }
};

float Hash(float x, float z)
{
    float h = std::sin(x * 127.1f + z * 311.7f) * 43758.5453f;
    return h - std::floor(h);
}

std::shared_ptr<const Engine::Mesh> HullMesh(bool enemy)
{
    // Builds either boat; the flag changes only the colours, so both sides share one outline.
    auto make = [](bool red) {
        Kit::MeshParts parts;
        auto hull = red ? Kit::Rgb(0x2f3640) : Kit::Rgb(0x3d5566);
        auto belly = red ? Kit::Rgb(0x7a2622) : Kit::Rgb(0x22303a);
        auto trim = red ? Kit::Rgb(0xd9a13b) : Kit::Rgb(0xe8edf2);
        float body = HullLength * 0.62f;
        parts.Add(Cylinder(HullRadius, HullRadius, body, 14), Kit::At(0, 0, 0) * Kit::Pitch(90), hull);
        // Narrower than the hull but set lower: its underside reaches 1.93 + 0.35 = 2.28 below the
        // axis against the hull's 2.1, so only a strip along the bottom shows.
        parts.Add(Cylinder(HullRadius * 0.92f, HullRadius * 0.92f, body * 0.96f, 14),
                  Kit::At(0, -0.35f, 0) * Kit::Pitch(90), belly);
        // Stretched to 4.6 along z; its rear half is hidden inside the body.
        parts.Add(Sphere(HullRadius, 14, 8), Kit::At(0, 0, body / 2) * Kit::Scale(1, 1, 2.2f), hull);
        parts.Add(Cone(HullRadius, HullLength * 0.3f, 14), Kit::At(0, 0, -body / 2) * Kit::Pitch(-90), hull);
        // The sail, its periscopes and the planes on it.
        parts.Add(TaperedBox({1.7f, 6.0f}, {1.3f, 4.6f}, 3.2f), Kit::At(0, HullRadius + 1.2f, body * 0.18f), hull);
        parts.Add(Box({5.2f, 0.18f, 1.3f}), Kit::At(0, HullRadius + 2.0f, body * 0.22f), hull);
        parts.Add(Cylinder(0.12f, 0.12f, 2.2f, 6), Kit::At(0.3f, HullRadius + 3.6f, body * 0.12f), trim);
        parts.Add(Cylinder(0.16f, 0.16f, 1.6f, 6), Kit::At(-0.3f, HullRadius + 3.3f, body * 0.2f), hull);
        // Stern planes and rudder in a cross.
        parts.Add(Box({7.5f, 0.2f, 1.8f}), Kit::At(0, 0, -body / 2 - 6.5f), hull);
        parts.Add(Box({0.2f, 6.0f, 1.8f}), Kit::At(0, 0, -body / 2 - 6.5f), hull);
        // Bow planes and a painted band.
        parts.Add(Box({6.4f, 0.16f, 1.4f}), Kit::At(0, -0.2f, body / 2 - 1.5f), hull);
        // One percent wider than the hull, so that the paint does not share a surface with it.
        parts.Add(Cylinder(HullRadius * 1.01f, HullRadius * 1.01f, 0.5f, 14),
                  Kit::At(0, 0, body / 2 - 3.5f) * Kit::Pitch(90), trim);
        return parts.Finish();
    };
    // Both meshes are made on the first call, whichever side asks, and each boat after that reuses
    // them.
    static const auto player = make(false);
    static const auto foe = make(true);
    return enemy ? foe : player;
}

std::shared_ptr<const Engine::Mesh> ScrewMesh()
{
    static const auto mesh = [] {
        Kit::MeshParts parts;
        // Each blade is first pushed out by half its height, so that its foot is at the axis, and
        // then rolled in steps of 72 degrees. The other order would leave all five in one place.
        for (int i = 0; i < 5; ++i)
            parts.Add(Box({0.35f, 1.6f, 0.08f}), Kit::Roll(72.0f * static_cast<float>(i)) * Kit::At(0, 0.8f, 0),
                      Kit::Rgb(0xb08d3c));
        parts.Add(Cone(0.35f, 0.6f, 8), Kit::Pitch(-90), Kit::Rgb(0x8a6d2c));
        return parts.Finish();
    }();
    return mesh;
}

// Turns an object about its z axis without end. turnsPerSecond must not be zero, as the duration
// is its inverse: 2.5 gives 0.4 seconds a turn.
void Spin(Engine::SceneObject& object, float turnsPerSecond)
{
    auto& spin = object.AddComponent<Engine::TweenAnimation>();
    spin.kind = Engine::TweenKind::LocalRotate;
    spin.endValue = {0, 0, 360};
    spin.isRelative = true;
    // A full turn ends at the angle it started from, so the tween has to count all 360 degrees and
    // not take the shortest way.
    spin.rotateMode = Engine::RotateMode::FastBeyond360;
    spin.duration = 1 / turnsPerSecond;
    spin.loops = -1;
    spin.loopType = Engine::LoopType::Incremental;
    spin.ease = Engine::Ease::Linear;
}

// Adds a child that gives off bubbles and returns its particle system, so a caller can change the
// settings afterwards, as the blast below does.
Engine::ParticleSystem& Bubbles(Engine::SceneObject& parent, const std::string& name, const glm::vec3& at, float radius,
                                float rate, glm::vec2 size)
{
    auto holder = Kit::Child(parent, name, at);
    auto& bubbles = holder->AddComponent<Engine::ParticleSystem>();
    bubbles.shape = Engine::ParticleEmitterShape::Sphere;
    bubbles.radius = radius;
    // In world space the bubbles stay where they were let go, so a moving boat draws a wake behind
    // it.
    bubbles.simulationSpace = Engine::ParticleSimulationSpace::World;
    bubbles.rateOverTime = rate;
    bubbles.speed = {0.2f, 1.0f};
    // Bubbles rise: a pull upwards.
    bubbles.gravity = -0.35f;
    bubbles.lifetime = {3, 5};
    bubbles.size = size;
    bubbles.colour = {0.85f, 0.97f, 1.0f, 0.55f};
    // Only alpha changes: bubbles fade in over the first 15 percent of their life and out over the
    // last 20, so none pops in or out of sight.
    bubbles.colourOverLife = {{0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {0.8f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}};
    // "Rush" comes nearest to this cap: 90 a second, living 3 to 5 seconds, is about 360 at a
    // time.
    bubbles.maxParticles = 400;
    return bubbles;
}

// The controller shared by the enemy boats. It starts in "Cruise", which has no clip, and the
// wreck plays only when something switches to the state "Sub_Wreck".
std::shared_ptr<const Engine::AnimatorController> SubWreck()
{
    static const auto controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        made->states.push_back({"Cruise", nullptr, 1});
        // The curves are bound by name to the "Wreck" child that BuildSubmarineModel makes. Moving
        // that child and not the root leaves the boat's own position and heading to the code that
        // steers it.
        auto clip = std::make_shared<Engine::AnimationClip>("Sub_Wreck");
        // Nose down, rolling over, going to the bottom.
        clip->Euler("Wreck", {{0, {0, 0, 0}}, {1.2f, {12, 0, 40}}, {3, {28, 0, 120}}});
        clip->Position("Wreck", {{0, {0, 0, 0}}, {1.2f, {0, -3, 0}}, {3, {0, -16, 0}}}, Engine::Axes::XYZ,
                       Engine::CurveShape::Smooth);
        made->states.push_back({clip->name, clip, 1});
        made->defaultState = "Cruise";
        return made;
    }();
    return controller;
}

Engine::Ref<Engine::SceneObject> BuildUnderwaterBlast()
{
    auto root = Engine::SceneObject::Create("UnderwaterBlast");
    auto& flash = Kit::Child(*root, "Flash")->AddComponent<Engine::ParticleSystem>();
    flash.shape = Engine::ParticleEmitterShape::Sphere;
    flash.radius = 1;
    flash.looping = false;
    flash.duration = 0.3f;
    flash.rateOverTime = 0;
    // With a rate of zero this burst of 6 at time 0 is all the flash gives off.
    flash.bursts = {{0, 6}};
    flash.speed = {0, 4};
    flash.lifetime = {0.35f, 0.6f};
    flash.size = {9, 14};
    flash.colour = {1, 0.75f, 0.4f, 1};
    flash.colourOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 0.4f, 0.2f, 0}}};
    flash.sizeOverLife = {{0, 0.5f}, {1, 1.6f}};
    // The steady stream is turned into a single puff: no rate, no looping and one burst of 120,
    // faster and shorter lived than the wake.
    auto& burst = Bubbles(*root, "Bubbles", {0, 0, 0}, 2.5f, 0, {0.5f, 1.4f});
    burst.looping = false;
    burst.duration = 0.5f;
    burst.bursts = {{0, 120}};
    burst.speed = {3, 11};
    burst.gravity = -0.6f;
    burst.lifetime = {1.5f, 3.0f};
    // Longer than the 3.0 seconds the last bubble can live, so none is cut off in sight.
    root->AddComponent<EffectLifetime>().seconds = 3.2f;
    return root;
}

Engine::Ref<Engine::SceneObject> BuildSurfaceBlast()
{
    auto root = BuildExplosion();
    root->SetName("SurfaceBlast");
    return root;
}

std::shared_ptr<const Engine::Mesh> SeaBedMesh()
{
    static const auto mesh = [] {
        // 1800 across in 72 cells makes each cell 25 wide, fine enough for the long waves below.
        auto grid = PlaneGrid({1800, 1800}, 72, 72);
        for (auto& vertex : grid.vertices)
        {
            auto& p = vertex.position;
            float dunes = std::sin(p.x * 0.021f) * std::cos(p.z * 0.017f) * 5 + std::sin(p.x * 0.006f + 1.3f) * 9 +
                          std::cos(p.z * 0.009f) * 6;
            // The waves add up to 20 at most and the roughness to 1.5, so with the bed at -78 no
            // crest rises above -56.5, well under the rig's low limit of -40.
            p.y = dunes + Hash(p.x, p.z) * 1.5f;
            // Runs from 0.85 to 1.05; the brightest channel of the sand then stays below 1.
            float shade = 0.85f + Hash(p.z, p.x) * 0.2f;
            vertex.colour = glm::vec4(glm::vec3(0.86f, 0.77f, 0.56f) * shade, 1);
        }
        // The vertices have been moved since the flat grid was made, so its normals no longer fit
        // the slopes and the dunes would be lit as a plane.
        grid.RecalculateNormals();
        return std::make_shared<const Engine::Mesh>(std::move(grid));
    }();
    return mesh;
}

std::shared_ptr<const Engine::Mesh> RocksMesh()
{
    static const auto mesh = [] {
        Kit::MeshParts parts;
        // Each property takes its own fixed second number in Hash, so angle, distance, size and
        // tint do not vary in step.
        for (int i = 0; i < 70; ++i)
        {
            float a = Hash(static_cast<float>(i), 3.1f) * 6.283f;
            // Between 60 and 680 from the middle, which keeps the ground near the centre clear of
            // rocks.
            float r = 60 + Hash(7.7f, static_cast<float>(i)) * 620;
            float s = 3 + Hash(static_cast<float>(i), 9.2f) * 11;
            auto grey = glm::mix(Kit::Rgb(0x6d7278), Kit::Rgb(0x8c7f6c), Hash(1.3f, static_cast<float>(i)));
            parts.Add(Sphere(s, 7, 5),
                      Kit::At(std::sin(a) * r, s * 0.2f, std::cos(a) * r) * Kit::Yaw(a * 50) *
                          Kit::Scale(1.3f, 0.6f + Hash(2.0f, static_cast<float>(i)) * 0.6f, 1),
                      grey);
        }
        return parts.Finish();
    }();
    return mesh;
}

std::shared_ptr<const Engine::Mesh> WeedMesh()
{
    static const auto mesh = [] {
        Kit::MeshParts parts;
        for (int i = 0; i < 160; ++i)
        {
            float a = Hash(static_cast<float>(i), 5.5f) * 6.283f;
            float r = 40 + Hash(4.4f, static_cast<float>(i)) * 520;
            // From 6 to 22 high; the lean below goes up to 10 degrees to either side.
            float h = 6 + Hash(static_cast<float>(i), 1.9f) * 16;
            auto green = glm::mix(Kit::Rgb(0x2f7d4a), Kit::Rgb(0x8aa83a), Hash(6.1f, static_cast<float>(i)));
            float lean = (Hash(static_cast<float>(i), 8.8f) - 0.5f) * 20;
            // The roll comes before the move, so a stalk leans about its own origin and is not
            // swung around the middle of the bed.
            parts.Add(Cone(0.7f + h * 0.04f, h, 5), Kit::At(std::sin(a) * r, 0, std::cos(a) * r) * Kit::Roll(lean),
                      green);
        }
        // Coral heads in warm colours.
        for (int i = 0; i < 40; ++i)
        {
            float a = Hash(static_cast<float>(i), 15.5f) * 6.283f;
            float r = 50 + Hash(14.4f, static_cast<float>(i)) * 480;
            float s = 1.5f + Hash(static_cast<float>(i), 11.9f) * 3;
            auto warm = glm::mix(Kit::Rgb(0xe86a5c), Kit::Rgb(0xf2b34a), Hash(16.1f, static_cast<float>(i)));
            parts.Add(Sphere(s, 6, 4), Kit::At(std::sin(a) * r, s * 0.5f, std::cos(a) * r), warm);
        }
        return parts.Finish();
    }();
    return mesh;
}

Engine::SeaParameters WaterLook(glm::vec3 deep, glm::vec3 scatter)
{
    Engine::SeaParameters water;
    water.enabled = true;
    water.deepColour = deep;
    water.scatterColour = scatter;
    water.glitter = 0.6f;
    water.reflection = 0.5f;
    return water;
}

Engine::ColourGrade Grade(glm::vec3 tint, glm::vec3 lift, float saturation, float contrast, float vignette,
                          glm::vec3 vignetteColour)
{
    Engine::ColourGrade grade;
    grade.enabled = true;
    grade.tint = tint;
    grade.lift = lift;
    grade.saturation = saturation;
    grade.contrast = contrast;
    grade.vignette = vignette;
    grade.vignetteColour = vignetteColour;
    return grade;
}
}

Engine::Vector3 SubmarineHullSize()
{
    // 5.2 by 7.2 by 34: half a unit of margin at each side and one and a half above and below the
    // hull cylinder. The sail and the stern planes reach beyond it.
    return {HullRadius * 2 + 1, HullRadius * 2 + 3, HullLength};
}

// Hull, screw and wake hang from "Wreck", so the animation can roll and sink them together. An
// enemy also gets the sinking effects and the animator, while the player's boat has neither.
Engine::Ref<Engine::SceneObject> BuildSubmarineModel(bool enemy)
{
    auto root = Engine::SceneObject::Create("Submarine");
    auto pivot = Kit::Child(*root, "Wreck");
    Kit::Model(*pivot, "Hull", HullMesh(enemy), Kit::PaintMaterial());
    // 0.31 is half of the hull body's 0.62, so the offset counts from the body's rear end. The
    // screw lands at about z = -19.1, behind the stern planes at -17.0.
    auto screw = Kit::Model(*pivot, "Screw", ScrewMesh(), Kit::PaintMaterial(), {0, 0, -HullLength * 0.31f - 8.6f});
    Spin(*screw, 2.5f);
    Bubbles(*pivot, "Wake", {0, 0, -HullLength * 0.31f - 9.5f}, 0.8f, 14, {0.3f, 0.8f});
    if (enemy)
    {
        // Placed beside the pivot and not under it, so fire and bubbles do not roll over with the
        // hull.
        auto fx = Kit::Child(*root, "WreckFx");
        Bubbles(*fx, "Rush", {0, 1, 0}, HullLength * 0.3f, 90, {0.5f, 1.5f});
        Effects::AddFire(*fx, "Fire", {0, HullRadius + 1, 3}, 1.2f);
        // Kept off until the boat is hit for good; BuildStageSubmarine hands this object to
        // EnemySubmarine.
        fx->SetActive(false);
        root->AddComponent<Engine::Animator>().controller = SubWreck();
    }
    return root;
}

// Makes new materials on each call. SubmarineGrades and SubmarineFogColours list their entries in
// the same order, so a new water look needs an entry in all three.
std::vector<Engine::Material> SubmarineWaterLooks()
{
    const std::pair<glm::vec3, glm::vec3> looks[] = {
        {{0.05f, 0.42f, 0.50f}, {0.30f, 0.85f, 0.80f}}, // shallow lagoon
        {{0.03f, 0.18f, 0.42f}, {0.12f, 0.50f, 0.80f}}, // open ocean
        {{0.06f, 0.30f, 0.22f}, {0.30f, 0.62f, 0.40f}}, // kelp coast
        {{0.05f, 0.10f, 0.25f}, {0.30f, 0.35f, 0.65f}}, // dusk deep
    };
    std::vector<Engine::Material> materials;
    for (auto& [deep, scatter] : looks)
    {
        Engine::Material water;
        water.kind = Engine::MaterialKind::Sea;
        // The surface is seen from above at the start and from below after the dive.
        water.doubleSided = true;
        water.water = std::make_shared<const Engine::SeaParameters>(WaterLook(deep, scatter));
        materials.push_back(water);
    }
    return materials;
}

std::vector<Engine::ColourGrade> SubmarineGrades()
{
    return {
        Grade({0.92f, 1.04f, 1.04f}, {0.0f, 0.03f, 0.04f}, 1.15f, 1.05f, 0.35f, {0.0f, 0.10f, 0.14f}),
        Grade({0.86f, 0.96f, 1.10f}, {0.0f, 0.02f, 0.06f}, 1.10f, 1.08f, 0.45f, {0.0f, 0.03f, 0.12f}),
        Grade({0.95f, 1.06f, 0.92f}, {0.02f, 0.04f, 0.02f}, 1.05f, 1.05f, 0.45f, {0.02f, 0.08f, 0.04f}),
        Grade({0.92f, 0.90f, 1.12f}, {0.03f, 0.02f, 0.07f}, 1.0f, 1.1f, 0.55f, {0.04f, 0.0f, 0.10f}),
    };
}

std::vector<Engine::Color> SubmarineFogColours()
{
    return {
        {0.16f, 0.62f, 0.68f, 1},
        {0.07f, 0.36f, 0.62f, 1},
        {0.18f, 0.46f, 0.36f, 1},
        {0.12f, 0.20f, 0.40f, 1},
    };
}

Engine::Ref<PlayerControllerSubmarine> BuildSubmarineController(std::vector<Engine::Ref<Engine::SceneObject>> hidden)
{
    using Engine::SceneObject;
    auto root = SceneObject::Create("SubmarineController");
    // The root is inactive while it is put together and is returned that way; the caller switches
    // the stage on. HideWhileActive depends on this, because its list is filled only after the
    // component has been added.
    root->SetActive(false);
    root->AddComponent<HideWhileActive>().hidden = std::move(hidden);

    // The rig starts just above the surface behind the boat and dives with it.
    auto rig = SceneObject::Create("SubmarineRig", root.Get());
    rig->transform.SetPosition({0, 4, 0});
    auto eye = SceneObject::Create("MainCamera", rig.Get());
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 3000;
    // The stage's own water surface takes the place of the frame's sea for this camera: the two lie
    // in one plane, so drawing both shaded the surface twice and let them fight over its depth.
    camera.cullingMask = ~(1u << Engine::SeaParameters{}.layer);
    eye->AddComponent<UnderwaterClear>();
    auto& haze = eye->AddComponent<UnderWaterFog>();
    haze.height = 0;
    haze.startDistance = 110;
    // The camera starts 4 above the surface, so the underwater haze begins switched off.
    haze.SetEnabled(false);
    eye->AddComponent<FogControl>().FadeSpeed = 1.5f;
    rig->transform.SetEulerAngles({8, 0, 0});
    auto& controller = rig->AddComponent<CameraController>();
    controller._camera = Engine::Ref<Engine::Camera>(&camera);
    controller._tiltEnabled = true;
    controller._minAngleVertical = -22;
    controller._maxAngleVertical = 22;
    // Equal to the camera's own field of view, so the stage opens at the widest zoom.
    controller._maxFOV = 60;
    controller._minFOV = 24;
    controller._diveEnabled = true;
    controller._diveSurfaceHeight = 0;
    // 30 down from the rig's starting height of 4 is -26, which lies between the limits of -40 and
    // -14 set below.
    controller._diveAmountAtStart = 30;
    // Depth follows only a long, deliberate vertical drag; a short one tilts.
    controller._diveRecognizeThreshold = 6;
    controller._diveVericalLerpSpeed = 2;
    controller._diveVericalMaxSpeed = 0.4f;
    controller._diveLowLimit = -40;
    controller._diveHighLimit = -14;

    // The boat, surfaced ahead of the camera, that sinks away as the stage begins.
    auto boat = BuildSubmarineModel(false);
    boat->SetName("AnimSubmarine");
    // Under the root and not the rig, so the boat does not move or turn with the camera.
    boat->SetParent(root.Get(), false);
    boat->transform.SetLocalPosition({5, 1.0f, 32});
    boat->transform.SetLocalEulerAngles({0, 18, 0});

    auto& launcher = root->AddComponent<TorpedoLauncher>();
    // The tubes are children of the eye, so they point wherever the camera looks; one sits to each
    // side and a little below the view.
    launcher.firingPoint_1 = Kit::Child(*eye, "Tube1", {-2.4f, -1.6f, 3});
    launcher.firingPoint_2 = Kit::Child(*eye, "Tube2", {2.4f, -1.6f, 3});
    // A function and not a finished object: each call builds a new torpedo.
    launcher.torpedoPrefab = [] {
        auto torpedo = BuildTorpedo(TorpedoLook::Normal);
        // Under water the wake is a thin stream of fine bubbles, not a band of foam.
        for (auto& trail : torpedo->GetComponentsInChildren<Engine::ParticleSystem>(true))
        {
            trail->size *= 0.3f;
            // Size and rate are scaled and not set, so they still follow whatever AddTorpedoTrail
            // chose.
            trail->rateOverTime *= 0.6f;
            trail->colour = {0.85f, 0.97f, 1.0f, 0.6f};
        }
        torpedo->AddComponent<TorpedoComp>().damage = 400;
        return torpedo;
    };
    launcher.waterSurfaceHeight = 0;
    // 65 a second for 6 seconds carries a torpedo about 390, which bounds how far off an enemy can
    // usefully be placed.
    launcher.torpedoSpeed = 65;
    launcher.torpedoLifeSpan = 6;
    launcher.reloadTime = 1.4f;
    launcher.explodeSurfaceFx = BuildSurfaceBlast;
    launcher.explodeUndwerWaterFx = BuildUnderwaterBlast;
    // A mask with the single bit of the layer that BuildStageSubmarine gives its boats; the two
    // have to match for torpedoes to find them.
    launcher.enemyLayerMask = 1 << SubmarineLayer;

    // The world under the surface.
    auto water = Kit::Model(*root, "Water", std::make_shared<const Engine::Mesh>(PlaneGrid({6000, 6000}, 1, 1)),
                            SubmarineWaterLooks()[0]);
    auto bed = Kit::Child(*root, "SeaBed", {0, -SeaBedDepth, 0});
    Kit::Model(*bed, "Sand", SeaBedMesh(), Kit::PaintMaterial());
    Kit::Model(*bed, "Rocks", RocksMesh(), Kit::PaintMaterial());
    Kit::Model(*bed, "Weed", WeedMesh(), Kit::PaintMaterial());
    // Let go 40 ahead of the eye and a little below it, but in world space, so the camera moves
    // through them and does not drag them along.
    Bubbles(*eye, "Bubbles", {0, -10, 40}, 45, 10, {0.25f, 0.7f});

    auto& caustics = bed->AddComponent<CausticsController>();
    caustics.CausticsScale_1 = 0.045f;
    caustics.CausticsScale_2 = 0.07f;
    caustics.CausticsSpeed_1 = 0.6f;
    caustics.CausticsSpeed_2 = 0.8f;
    caustics.CausticsIntensity = 0.9f;
    // On the same object as the caustics, so it is disabled along with them when the stage root
    // goes inactive.
    bed->AddComponent<CausticsSwitch>();

    auto& timer = root->AddComponent<TimerCounter>();
    auto& stage = root->AddComponent<PlayerControllerSubmarine>();
    stage.Water = water->GetComponent<Engine::MeshRenderer>();
    stage.Post = Engine::Ref<Engine::Camera>(&camera);
    // A second, separate set of materials; the water above was given the first entry of its own
    // set as its starting look.
    stage.WaterMat = SubmarineWaterLooks();
    stage.Profile = SubmarineGrades();
    stage.Fog = SubmarineFogColours();
    stage._cameraController = Engine::Ref<CameraController>(&controller);
    stage._torpedoLauncher = Engine::Ref<TorpedoLauncher>(&launcher);
    stage._timerCounter = Engine::Ref<TimerCounter>(&timer);
    stage._animSubmarineObject = boat;
    // The same 30 as the camera's opening dive, so keep the two values together.
    stage._animSubmaineDiveHeight = 30;
    return Engine::Ref<PlayerControllerSubmarine>(&stage);
}
}

namespace Korvane::Content
{
// Lays out a boat's path around the origin, with bearing 0 along +z. For bearing 0, range 200,
// depth 20, course 90 and leg 100 the near leg runs from (-50, -20, 200) to (50, -20, 200), and
// the far one comes back at z = 240.
Engine::SplinePath SubmarineCourse(const SubmarineRow& row)
{
    auto bearing = [](float degrees) {
        float r = glm::radians(degrees);
        return Engine::Vector3(std::sin(r), 0, std::cos(r));
    };
    auto centre = bearing(row.bearing) * row.range - Engine::Vector3(0, row.depth, 0);
    // Without a leg the boat stays put, so the path is a single open point.
    if (row.leg <= 0)
        return Engine::SplinePath({centre}, false);
    // The course is measured from the bearing: 0 heads straight away from the origin, 90 crosses
    // the view.
    auto along = bearing(row.bearing + row.course);
    auto across = bearing(row.bearing) * 40.0f;
    // The leg is centred on the boat's place. The two end points lie 20 further out and half way
    // across, which rounds the turns.
    float half = row.leg / 2;
    // A long racetrack: the near leg across the player's view, the far one back behind it.
    return Engine::SplinePath({centre - along * half, centre + along * half,
                               centre + along * (half + 20) + across * 0.5f, centre + along * half + across,
                               centre - along * half + across, centre - along * (half + 20) + across * 0.5f},
                              true);
}

// id counts from 0 and picks the entry in the level's enemy list, while the object's name counts
// from 1: id 0 is "Enemy1".
Engine::Ref<Engine::SceneObject> BuildStageSubmarine(const SubmarineRow& row, int id)
{
    auto root = BuildSubmarineModel(true);
    root->SetName(fmt::format("Enemy{}", id + 1));
    root->SetTag("Enemy");
    root->SetLayer(SubmarineLayer);
    float r = glm::radians(row.bearing);
    // The middle of the near leg, the same point SubmarineCourse takes as its centre; the two
    // formulas must stay alike.
    root->transform.SetPosition(Engine::Vector3(std::sin(r), 0, std::cos(r)) * row.range -
                                Engine::Vector3(0, row.depth, 0));
    root->transform.SetEulerAngles({0, row.bearing + row.course, 0});
    auto& boat = root->AddComponent<EnemySubmarine>();
    // Holds when there is no game data, no such level or no entry for this id; _maxHealth then
    // keeps the component's own default.
    boat._velocity = 10;
    if (auto data = GameDataController::I())
    {
        auto& levels = data->GetData().Level;
        if (UserData::RealIndex >= 0 && UserData::RealIndex < static_cast<int>(levels.size()))
        {
            auto& enemies = levels[static_cast<std::size_t>(UserData::RealIndex)].Enemies;
            if (id < static_cast<int>(enemies.size()))
            {
                boat._maxHealth = enemies[static_cast<std::size_t>(id)].HP;
                boat._velocity = enemies[static_cast<std::size_t>(id)].Speed;
            }
        }
    }
    root->AddComponent<HealthComponent>();
    root->AddComponent<EnemyController>();
    auto& hull = root->AddComponent<Engine::BoxCollider>(SubmarineHullSize());
    hull.isTrigger = true;
    boat._hitCollider = Engine::Ref<Engine::BoxCollider>(&hull);
    // Looked up by the name given in BuildSubmarineModel, which makes this child only for enemies.
    boat._wreckFx = Engine::Ref<Engine::SceneObject>(root->Find("WreckFx"));
    root->AddComponent<Engine::Rigidbody>();
    // A boat without a leg gets no follower and stays at the pose set above.
    if (row.leg > 0)
    {
        auto& follower = root->AddComponent<Engine::PathFollower>();
        follower.path = SubmarineCourse(row);
        follower.space = Engine::PathSpace::Local;
        follower.loop = Engine::PathLoop::Loop;
        // Copied once, after the level data has been read, so the follower has to be added below
        // that block to run at the enemy's own speed.
        follower.speed = boat._velocity;
    }
    return root;
}
}
