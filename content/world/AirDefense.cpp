/*
 * Assembles the objects of the air-defence stage from primitive shapes and particle effects. Each
 * mesh is merged once, on the first call, kept in a function-local static and shared by later
 * copies, while the scene objects round it are made anew on each call. Parts that move or switch
 * on their own are separate children, which other code can reach by name. Spin serves both the
 * propeller, which turns from the start, and the gun barrels, which wait to be started. Lengths
 * run along +z, the direction of flight and of fire.
 */
#include "content/world/AirDefense.h"

#include "content/world/Effects.h"
#include "content/world/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"

namespace Korvane::Content
{
namespace
{
std::shared_ptr<const Engine::Mesh> AirframeMesh()
{
    static const auto mesh = [] {
        using namespace Engine::MeshBuilder;
        Kit::MeshParts parts;
        auto body = Kit::Rgb(0x5f7a4e);
        auto belly = Kit::Rgb(0xb8c2c9);
        auto mark = Kit::Rgb(0xd23b33);
        // The product applies the pitch first and the move second, so the upright cylinder is laid
        // along z about its own centre and then shifted.
        parts.Add(Cylinder(0.9f, 0.55f, 9, 10), Kit::At(0, 0, -1) * Kit::Pitch(90), body);
        // The nose is set at the front end of the 9-long body centred on -1: -1 + 4.5 = 3.5.
        parts.Add(Cone(0.9f, 1.4f, 10), Kit::At(0, 0, 3.5f) * Kit::Pitch(90), Kit::Rgb(0x3d4a34));
        parts.Add(Box({11, 0.22f, 2.2f}), Kit::At(0, -0.2f, 0.6f), body);
        // The pale panel is a little smaller than the wing and reaches lower (-0.40 against
        // -0.31), so it shows from below without its faces lying in the wing's.
        parts.Add(Box({10.6f, 0.1f, 2.0f}), Kit::At(0, -0.35f, 0.6f), belly);
        parts.Add(Box({3.8f, 0.16f, 1.2f}), Kit::At(0, 0.1f, -5.0f), body);
        parts.Add(Box({0.16f, 1.8f, 1.3f}), Kit::At(0, 0.9f, -5.0f), body);
        parts.Add(Box({0.9f, 0.5f, 1.6f}), Kit::At(0, 0.85f, 0.6f), Kit::Rgb(0x9fc7e6));
        // The discs reach up to y = -0.04 and the wing's top lies at -0.09, so the marks stand
        // 0.05 proud of it instead of flickering in the same plane.
        parts.Add(Cylinder(0.55f, 0.55f, 0.08f, 12), Kit::At(3.6f, -0.08f, 0.6f), mark);
        parts.Add(Cylinder(0.55f, 0.55f, 0.08f, 12), Kit::At(-3.6f, -0.08f, 0.6f), mark);
        return parts.Finish();
    }();
    return mesh;
}

std::shared_ptr<const Engine::Mesh> PropellerMesh()
{
    static const auto mesh = [] {
        using namespace Engine::MeshBuilder;
        Kit::MeshParts parts;
        // Both bars are centred on the origin, so a turn about z keeps the hub in place.
        parts.Add(Box({3.0f, 0.25f, 0.08f}), Kit::At(0, 0, 0), Kit::Rgb(0x2a2a2a));
        parts.Add(Box({0.25f, 3.0f, 0.08f}), Kit::At(0, 0, 0), Kit::Rgb(0x2a2a2a));
        return parts.Finish();
    }();
    return mesh;
}

// Adds an endless turn about the object's own z axis. turnsPerSecond must be above zero, as the
// time for one turn is its inverse: 6 gives a sixth of a second.
Engine::TweenAnimation& Spin(Engine::SceneObject& object, float turnsPerSecond, bool autoPlay)
{
    auto& spin = object.AddComponent<Engine::TweenAnimation>();
    spin.kind = Engine::TweenKind::LocalRotate;
    spin.endValue = {0, 0, 360};
    spin.isRelative = true;
    // A full 360 ends at the angle it began with, so the tween must not take the shortest way
    // round, which would be no turn at all.
    spin.rotateMode = Engine::RotateMode::FastBeyond360;
    spin.duration = 1 / turnsPerSecond;
    spin.loops = -1;
    // Each loop goes on from where the last one ended, and with linear easing the speed shows no
    // seam between turns.
    spin.loopType = Engine::LoopType::Incremental;
    spin.ease = Engine::Ease::Linear;
    spin.autoPlay = autoPlay;
    return spin;
}
}

Engine::Ref<Engine::SceneObject> BuildAircraft()
{
    auto root = Engine::SceneObject::Create("Aircraft");
    auto frame = Kit::Child(*root, "Airframe");
    Kit::Model(*frame, "Body", AirframeMesh(), Kit::PaintMaterial());
    // The propeller hangs under the airframe, so it follows the frame's movements while its own
    // rotation is left to the tween.
    auto propeller = Kit::Model(*frame, "Propeller", PropellerMesh(), Kit::PaintMaterial(), {0, 0, 4.3f});
    Spin(*propeller, 6, true);
    auto& smoke = Effects::AddFunnelSmoke(*root, "DamageSmoke", {0, 0.3f, -2.5f}, 1.6f, 0.85f);
    // AddFunnelSmoke returns the emitter, whose owner is the "DamageSmoke" child, so this switches
    // off the smoke and not the aircraft.
    smoke.Owner().SetActive(false);
    auto blast = BuildExplosion();
    blast->SetParent(root.Get(), false);
    // The explosion's lifetime counts from OnEnable, so it runs from the moment the blast is
    // switched on, and it destroys only the blast object, not the aircraft.
    blast->SetActive(false);
    return root;
}

Engine::Ref<Engine::SceneObject> BuildGunMount()
{
    using namespace Engine::MeshBuilder;
    auto root = Engine::SceneObject::Create("Mount");
    static const auto base = [] {
        Kit::MeshParts parts;
        auto grey = Kit::Rgb(0x56606b);
        parts.Add(Box({2.8f, 0.5f, 1.6f}), Kit::At(0, -0.4f, -0.3f), grey);
        parts.Add(Box({0.25f, 1.2f, 1.3f}), Kit::At(1.25f, 0.2f, -0.2f), grey);
        parts.Add(Box({0.25f, 1.2f, 1.3f}), Kit::At(-1.25f, 0.2f, -0.2f), grey);
        parts.Add(Box({2.2f, 1.0f, 0.12f}), Kit::At(0, 0.35f, 0.5f), Kit::Rgb(0x6b7682));
        // Four launch tubes, at the same x positions as the rails made further down; move one set
        // and the other has to follow.
        for (float x : {-1.9f, -1.55f, 1.55f, 1.9f})
            parts.Add(Cylinder(0.13f, 0.13f, 1.6f, 8), Kit::At(x, 0.1f, 0.5f) * Kit::Pitch(90), Kit::Rgb(0x3f4751));
        return parts.Finish();
    }();
    static const auto barrels = [] {
        Kit::MeshParts parts;
        auto dark = Kit::Rgb(0x2b3038);
        for (int i = 0; i < 6; ++i)
        {
            // Six barrels stand 60 degrees apart on a circle of radius 0.16: i = 0 lies at x =
            // 0.16 and i = 3 opposite it at -0.16.
            float a = glm::radians(60.0f * static_cast<float>(i));
            parts.Add(Cylinder(0.06f, 0.06f, 3.0f, 6),
                      Kit::At(0.16f * std::cos(a), 0.16f * std::sin(a), 1.5f) * Kit::Pitch(90), dark);
        }
        parts.Add(Cylinder(0.26f, 0.26f, 0.3f, 10), Kit::At(0, 0, 0.4f) * Kit::Pitch(90), Kit::Rgb(0x4a525c));
        parts.Add(Cylinder(0.26f, 0.26f, 0.2f, 10), Kit::At(0, 0, 2.6f) * Kit::Pitch(90), Kit::Rgb(0x4a525c));
        return parts.Finish();
    }();
    Kit::Model(*root, "Base", base, Kit::PaintMaterial());
    auto barrel = Kit::Child(*root, "Barrel", {0, 0.35f, 0.2f});
    Kit::Model(*barrel, "Barrels", barrels, Kit::PaintMaterial());
    Spin(*barrel, 4, false);
    // The gun point and the muzzle hang on the mount and not on the barrel, so they do not turn
    // with it. The barrels end at z = 0.2 + 3.0 = 3.2, just behind the flash at 3.3 and this point
    // at 3.4.
    Kit::Child(*root, "GunPoint", {0, 0.35f, 3.4f});
    auto muzzle = BuildMuzzleFlash();
    muzzle->SetName("Muzzle");
    muzzle->SetParent(root.Get(), false);
    muzzle->transform.SetLocalPosition({0, 0.35f, 3.3f});
    for (auto& system : muzzle->GetComponentsInChildren<Engine::ParticleSystem>(true))
    {
        // With looping and play-on-awake off, the flash waits to be played by the firing code.
        system->looping = false;
        system->playOnAwake = false;
        // The flash is built for a far larger gun: sizes of 2.0 to 3.2 shrink to 0.16 to 0.256.
        system->size *= 0.08f;
        system->speed *= 0.1f;
    }
    int i = 1;
    // Numbering alternates left and right, the outer pair first: Rail1 is at -1.9, Rail2 at 1.9,
    // Rail3 at -1.55, Rail4 at 1.55.
    for (float x : {-1.9f, 1.9f, -1.55f, 1.55f})
        Kit::Child(*root, "Rail" + std::to_string(i++), {x, 0.1f, 1.4f});
    return root;
}

Engine::Ref<Engine::SceneObject> BuildTracer()
{
    static const auto mesh = std::make_shared<const Engine::Mesh>(Engine::MeshBuilder::Box({0.12f, 0.12f, 2.6f}));
    auto root = Engine::SceneObject::Create("Tracer");
    Kit::Model(*root, "Glow", mesh, Kit::GlowMaterial({1.0f, 0.85f, 0.35f}));
    return root;
}

Engine::Ref<Engine::SceneObject> BuildAirMissile()
{
    static const auto mesh = [] {
        using namespace Engine::MeshBuilder;
        Kit::MeshParts parts;
        parts.Add(Cylinder(0.14f, 0.14f, 1.6f, 8), Kit::At(0, 0, 0) * Kit::Pitch(90), Kit::Rgb(0xe7edf5));
        parts.Add(Cone(0.14f, 0.35f, 8), Kit::At(0, 0, 0.8f) * Kit::Pitch(90), Kit::Rgb(0xd23b33));
        parts.Add(Box({0.6f, 0.04f, 0.3f}), Kit::At(0, 0, -0.65f), Kit::Rgb(0x8793a6));
        parts.Add(Box({0.04f, 0.6f, 0.3f}), Kit::At(0, 0, -0.65f), Kit::Rgb(0x8793a6));
        return parts.Finish();
    }();
    static const auto flame = std::make_shared<const Engine::Mesh>(Engine::MeshBuilder::Cone(0.12f, 0.9f, 8));
    auto root = Engine::SceneObject::Create("Missile");
    Kit::Model(*root, "Body", mesh, Kit::PaintMaterial());
    // The flame is pitched the opposite way to the nose cone, so it points aft.
    Kit::Model(*root, "Flame", flame, Kit::GlowMaterial({1.0f, 0.6f, 0.2f}), {0, 0, -1.2f}, {-90, 0, 0});
    // The smoke is simulated in world space, so the puffs stay behind as the missile flies on.
    Effects::AddFunnelSmoke(*root, "Trail", {0, 0, -1.2f}, 0.5f, 0.2f);
    return root;
}
}
