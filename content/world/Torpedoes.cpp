/*
 * Puts torpedoes together as scene objects, choosing by look between one warhead, three abreast
 * and five in a fan. BuildTorpedo makes the root and the warhead holders, and Warhead hangs a body
 * model and a trail under each. The body meshes are built once and shared by all torpedoes.
 * Heights are reckoned for a root held at TorpedoDepth, which the caller has to see to, as nothing
 * here moves the root there.
 */
#include "content/world/Torpedoes.h"

#include "content/world/Effects.h"
#include "content/world/ModelKit.h"

namespace Korvane::Content
{
using namespace Engine;
using Kit::Rgb;

namespace
{
constexpr float Length = 4.6f;
constexpr float Radius = 0.36f;
// The body's spine sits this far above the root, just under the surface, so its back shows awash.
constexpr float Rise = 0.42f;

struct BodyColours
{
    glm::vec4 body, nose, band;
    bool fin = false;
};

std::shared_ptr<const Mesh> BodyMesh(const BodyColours& colours)
{
    using namespace Kit;
    MeshParts parts;
    // About 2.85 long and centred at z = 0.1, so it ends near 1.53 and -1.33. Nose, tail and band
    // are placed from this value and move with it.
    float middle = Length * 0.62f;
    parts.Add(MeshBuilder::Cylinder(Radius, Radius, middle, 10), At(0, 0, 0.1f) * Pitch(90.0f), colours.body);
    // A rounded nose, drawn out a little, and a tail that tapers to the screw.
    parts.Add(MeshBuilder::Sphere(Radius, 10, 6), At(0, 0, 0.1f + middle * 0.5f) * Scale(1.0f, 1.0f, 1.7f),
              colours.nose);
    float tail = Length * 0.22f;
    // The opposite pitch to the middle section's turns the narrow end aft.
    parts.Add(MeshBuilder::Cylinder(Radius, Radius * 0.35f, tail, 10),
              At(0, 0, 0.1f - middle * 0.5f - tail * 0.5f) * Pitch(-90.0f), colours.body);
    // Slightly wider than the body, so the band lies outside it and the two surfaces do not fight
    // over depth.
    parts.Add(MeshBuilder::Cylinder(Radius * 1.04f, Radius * 1.04f, 0.35f, 10),
              At(0, 0, 0.1f + middle * 0.3f) * Pitch(90.0f), colours.band);
    // Four fifths of the way along the tail, at about z = -2.14. One plate rolled by 0 and 90
    // degrees makes the cross of fins there.
    float back = 0.1f - middle * 0.5f - tail * 0.8f;
    for (float angle : {0.0f, 90.0f})
        parts.Add(MeshBuilder::TaperedBox({Radius * 2.6f, 0.6f}, {Radius * 2.6f, 0.3f}, 0.05f),
                  At(0, 0, back) * Roll(angle), colours.body * 0.8f);
    parts.Add(MeshBuilder::Box({Radius * 1.6f, 0.08f, 0.12f}), At(0, 0, back - 0.45f), Rgb(0xB8923A));
    parts.Add(MeshBuilder::Box({0.08f, Radius * 1.6f, 0.12f}), At(0, 0, back - 0.45f), Rgb(0xB8923A));
    if (colours.fin)
        parts.Add(MeshBuilder::TaperedBox({0.08f, 1.1f}, {0.05f, 0.5f}, 0.7f, -0.25f), At(0, Radius + 0.3f, -0.4f),
                  Rgb(0x222428));
    return parts.Finish();
}

const std::shared_ptr<const Mesh>& Body(TorpedoLook look)
{
    // The first call builds all three meshes, whichever look it asks for. Normal, Triple and
    // Spread share the steel one.
    static const std::shared_ptr<const Mesh> steel = BodyMesh({Rgb(0x5C666F), Rgb(0x6C767F), Rgb(0xD8DCDF)});
    static const std::shared_ptr<const Mesh> homing = BodyMesh({Rgb(0x5C666F), Rgb(0xE0302A), Rgb(0xE0302A)});
    static const std::shared_ptr<const Mesh> guided = BodyMesh({Rgb(0xF2C230), Rgb(0xF2C230), Rgb(0x2A2C30), true});
    if (look == TorpedoLook::Homing)
        return homing;
    if (look == TorpedoLook::Guided)
        return guided;
    return steel;
}

// One running torpedo under parent: the body just awash and its trail at the waterline behind.
void Warhead(SceneObject& parent, TorpedoLook look)
{
    // With the root at -0.5 the spine lies at -0.08, and a radius of 0.36 brings the back to 0.28
    // above the water.
    Kit::Model(parent, "Body", Body(look), Kit::SteelMaterial(), {0.0f, Rise, 0.0f});
    // TorpedoDepth is negative, so the minus lifts the trail: 0.65 above the root, or 0.15 above
    // the surface.
    Effects::AddTorpedoTrail(parent, {0.0f, -TorpedoDepth + 0.15f, -Length * 0.55f});
}
}

Ref<SceneObject> BuildTorpedo(TorpedoLook look)
{
    switch (look)
    {
    case TorpedoLook::Triple: {
        Ref<SceneObject> root = SceneObject::Create("TripleTorpedo");
        // i - 1 runs from -1 to 1, which puts the warheads at x = -3, 0 and 3.
        for (int i = 0; i < 3; ++i)
            Warhead(*Kit::Child(*root, fmt::format("Warhead{}", i + 1), {(i - 1) * TripleSpacing, 0.0f, 0.0f}), look);
        return root;
    }
    case TorpedoLook::Spread: {
        Ref<SceneObject> root = SceneObject::Create("SpreadTorpedo");
        // All five start from the same point and differ only in yaw: -18, -9, 0, 9 and 18 degrees.
        for (int i = 0; i < 5; ++i)
            Warhead(*Kit::Child(*root, fmt::format("Warhead{}", i + 1), glm::vec3(0.0f),
                                {0.0f, (i - 2) * SpreadStepDegrees, 0.0f}),
                    look);
        return root;
    }
    case TorpedoLook::Homing:
    case TorpedoLook::Guided:
    case TorpedoLook::Normal:
        break;
    }
    const char* name = look == TorpedoLook::Homing   ? "HomingTorpedo"
                       : look == TorpedoLook::Guided ? "GuidedTorpedo"
                                                     : "Torpedo";
    Ref<SceneObject> root = SceneObject::Create(name);
    // A single torpedo has its body and trail directly under the root, with no "Warhead" child
    // between, so a search by path has to allow for both layouts.
    Warhead(*root, look);
    return root;
}

Ref<SceneObject> BuildNormalTorpedo()
{
    return BuildTorpedo(TorpedoLook::Normal);
}

Ref<SceneObject> BuildTripleTorpedo()
{
    return BuildTorpedo(TorpedoLook::Triple);
}

Ref<SceneObject> BuildSpreadTorpedo()
{
    return BuildTorpedo(TorpedoLook::Spread);
}

Ref<SceneObject> BuildHomingTorpedo()
{
    return BuildTorpedo(TorpedoLook::Homing);
}

Ref<SceneObject> BuildGuidedTorpedo()
{
    return BuildTorpedo(TorpedoLook::Guided);
}
}
