/*
 * Turns a finished wright into a ShipDesign, plain points plus two meshes, and dresses scene
 * objects from it. Design copies the wright's fitting points and derives the hull box, foam and
 * fire points from the same hull lines that shape the wake. ShiftAlong then moves the points, and
 * must run before the Add functions read them. Those hang the model, the smoke and the wake on
 * separate children of the root, so the bob on the model does not rock smoke or foam.
 */
#include "content/world/ShipAssembly.h"

#include <cmath>

#include "content/world/Effects.h"
#include "content/world/ShipBob.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane::Content
{
using namespace Engine;

namespace
{
// Just above the water, so the foam never flickers against the sea plane at range.
constexpr float FoamHeight = 0.12f;
constexpr glm::vec3 White{1.0f, 1.0f, 1.0f};

// A band of foam along a centre line, opaque in the middle and clear at both edges, as three columns of
// corners per station.
void FoamBand(Mesh& mesh, const std::vector<glm::vec3>& centre, const std::vector<float>& halfWidth,
              const std::vector<float>& alpha)
{
    // The three lists run in step, one entry per station. Testing i + 1 keeps an empty list from
    // wrapping round, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < centre.size(); ++i)
    {
        glm::vec3 a = centre[i], b = centre[i + 1];
        // Taken per segment, so the edges of neighbouring quads meet only while the line is
        // straight, as the lines below are. Two stations on one spot would give no direction and
        // normalise to NaN.
        glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0, 1, 0), b - a));
        glm::vec3 aL = a - across * halfWidth[i], aR = a + across * halfWidth[i];
        glm::vec3 bL = b - across * halfWidth[i + 1], bR = b + across * halfWidth[i + 1];
        Kit::AddFoamQuad(mesh, aL, a, b, bL, 0.0f, alpha[i], alpha[i + 1], 0.0f, White);
        Kit::AddFoamQuad(mesh, a, aR, bR, b, alpha[i], 0.0f, 0.0f, alpha[i + 1], White);
    }
}

std::shared_ptr<const Mesh> WakeMesh(const Kit::HullLines& lines)
{
    Mesh mesh;
    const float length = lines.shape.length;
    const float scale = lines.shape.beam / 5.0f;
    const float stern = lines.Stern();
    const float transom = lines.HalfBeamAt(stern);

    // The bow wave: white water thrown off both bows, thinning out along the sides.
    const int along = 10;
    for (float side : {1.0f, -1.0f})
        for (int i = 0; i < along; ++i)
        {
            float t0 = static_cast<float>(i) / along, t1 = static_cast<float>(i + 1) / along;
            auto z = [&](float t) { return lines.Bow() - t * length * 0.6f; };
            auto inner = [&](float t) { return lines.HalfBeamAt(z(t)) * 0.96f; };
            // Scaled by the beam: 10 wide makes scale 2, so the band grows from 1 wide at the bow
            // to 5.8 at its end.
            auto outer = [&](float t) { return inner(t) + (0.5f + 2.4f * t) * scale; };
            auto strength = [&](float t) { return 0.95f * std::pow(1.0f - t, 1.3f); };
            glm::vec3 a{side * inner(t0), FoamHeight, z(t0)}, b{side * outer(t0), FoamHeight, z(t0)};
            glm::vec3 c{side * outer(t1), FoamHeight, z(t1)}, d{side * inner(t1), FoamHeight, z(t1)};
            Kit::AddFoamQuad(mesh, a, b, c, d, strength(t0), 0.0f, 0.0f, strength(t1), White);
        }

    // Churned water straight astern, widening and fading.
    std::vector<glm::vec3> centre;
    std::vector<float> width, alpha;
    const int behind = 12;
    for (int i = 0; i <= behind; ++i)
    {
        float t = static_cast<float>(i) / behind;
        centre.push_back({0.0f, FoamHeight, stern + 0.6f - t * length * 1.8f});
        width.push_back(transom * 1.1f + t * lines.shape.beam * 1.6f);
        alpha.push_back(0.9f * std::pow(1.0f - t, 1.6f));
    }
    FoamBand(mesh, centre, width, alpha);

    // The two arms of the wake, opening at the angle a ship's waves always make.
    const float spread = std::tan(glm::radians(19.5f));
    for (float side : {1.0f, -1.0f})
    {
        // Both arms reuse the lists of the churn above, so old stations must go or the band would
        // run on from them.
        centre.clear();
        width.clear();
        alpha.clear();
        for (int i = 0; i <= behind; ++i)
        {
            float t = static_cast<float>(i) / behind;
            float back = t * length * 1.4f;
            centre.push_back({side * (transom + back * spread), FoamHeight, stern + 1.0f - back});
            width.push_back((0.5f + 2.0f * t) * scale);
            // Faint at the ship, stronger a little way back, then fading out: 0.18, 0.44 and 0.50
            // at the first three stations, 0 at the last.
            alpha.push_back(0.6f * (1.0f - t) * std::min(1.0f, t * 6.0f + 0.3f));
        }
        FoamBand(mesh, centre, width, alpha);
    }
    mesh.MarkChanged();
    return std::make_shared<const Mesh>(std::move(mesh));
}
}

ShipDesign Design(const std::string& name, ShipWright& wright)
{
    const Kit::HullLines& lines = wright.Lines();
    const HullShape& shape = lines.shape;
    ShipDesign design;
    design.name = name;
    design.guns = wright.guns;
    design.funnels = wright.funnelTops;
    design.funnelScales = wright.funnelScales;
    design.masthead = wright.masthead;
    design.wake = WakeMesh(lines);
    design.model = wright.Finish();

    float top = shape.freeboard + shape.bowSheer;
    // Spans y from -draft to top: a draft of 3 and a top of 6 give height 9 centred at 1.5. The
    // rake lengthens only the bow end, so the centre moves ahead by half of it.
    design.box.size = {shape.beam * 1.03f, shape.draft + top, shape.length + shape.bowRake};
    design.box.centre = {0.0f, (top - shape.draft) * 0.5f, shape.bowRake * 0.5f};

    design.stern = {0.0f, 0.25f, lines.Stern() - 0.4f};
    design.bow = {0.0f, 0.3f, lines.Bow() - 0.6f};
    design.sternWidth = lines.HalfBeamAt(lines.Stern()) * 2.0f;
    float aft = -shape.length * 0.24f;
    design.fires = {{0.6f, lines.DeckAt(aft) + 0.2f, aft}};
    design.fireScale = std::clamp(shape.length / 45.0f, 0.6f, 1.5f);
    return design;
}

// Moves no vertices: the model and the wake both follow through modelOffset, while the other
// points are shifted one by one. A new point in ShipDesign has to be added here too. Repeated
// calls add up.
void ShiftAlong(ShipDesign& design, float z)
{
    glm::vec3 by{0.0f, 0.0f, z};
    design.modelOffset += by;
    design.box.centre += by;
    design.masthead += by;
    design.stern += by;
    design.bow += by;
    for (GunMount& gun : design.guns)
        gun.position += by;
    for (glm::vec3& funnel : design.funnels)
        funnel += by;
    for (glm::vec3& fire : design.fires)
        fire += by;
}

Ref<SceneObject> AddHullModel(SceneObject& root, const ShipDesign& design)
{
    Ref<SceneObject> hull = Kit::Model(root, "Hull", design.model, Kit::SteelMaterial(), design.modelOffset);
    // The bob takes its resting place from the hull's position in OnCreate, so the model is given
    // its offset first.
    auto& bob = hull->AddComponent<ShipBob>();
    bob.pitchDegrees = design.bobPitch;
    bob.rollDegrees = design.bobRoll;
    bob.heave = design.bobHeave;
    bob.period = design.bobPeriod;
    return hull;
}

void AddEngineSmoke(SceneObject& root, const ShipDesign& design)
{
    Ref<SceneObject> smoke = Kit::Child(root, "EngineSmoke");
    for (std::size_t i = 0; i < design.funnels.size(); ++i)
        Effects::AddFunnelSmoke(*smoke, fmt::format("Funnel{}", i + 1), design.funnels[i], design.funnelScales[i],
                                design.smokeDarkness);
}

void AddWake(SceneObject& root, const ShipDesign& design)
{
    Ref<SceneObject> wake = Kit::Child(root, "Wake");
    // The foam mesh is in the model's axes and needs the offset; stern and bow were already
    // shifted and must not get it twice.
    Kit::Model(*wake, "WakeFoam", design.wake, Kit::FoamMaterial(), design.modelOffset);
    Effects::AddSternFoam(*wake, design.stern, design.sternWidth);
    Effects::AddBowFoam(*wake, design.bow, design.box.size.x / 5.0f);
}
}
