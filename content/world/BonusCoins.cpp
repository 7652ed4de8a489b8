/*
 * Builds a coin out of nested objects, each with one job: the root bobs, the disc below it spins,
 * and the model at the bottom is stood on edge and scaled. The sparkle hangs directly on the root,
 * beside the mesh, so the mesh can be hidden while the sparks still play. The coin mesh is made
 * once at unit size and shared, and the radius comes in through the model's scale and the
 * sparkle's own figures.
 */
#include "content/world/BonusCoins.h"

#include "content/world/ModelKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"

namespace Korvane::Content
{
namespace
{
using namespace Engine;

// A unit coin: a milled rim, a raised ring and a five-pointed star on each face, along y.
std::shared_ptr<const Mesh> CoinMesh()
{
    static const auto mesh = [] {
        using namespace MeshBuilder;
        Kit::MeshParts parts;
        auto rim = Kit::Rgb(0xb0700a);
        auto face = Kit::Rgb(0xe0a01a);
        auto raised = Kit::Rgb(0xfff0a0);
        // The layers end at rising heights so that no two faces share a plane: rim 0.11, face
        // 0.13, ring 0.15, inner face 0.165, star 0.19.
        parts.Add(Cylinder(1.0f, 1.0f, 0.22f, 28), Kit::At(0, 0, 0), rim);
        parts.Add(Cylinder(0.86f, 0.86f, 0.26f, 28), Kit::At(0, 0, 0), face);
        for (float side : {1.0f, -1.0f})
        {
            parts.Add(Cylinder(0.74f, 0.74f, 0.03f, 28, glm::vec4(1), false), Kit::At(0, side * 0.135f, 0), raised);
            parts.Add(Cylinder(0.66f, 0.66f, 0.05f, 28), Kit::At(0, side * 0.14f, 0), face);
            // The star: five tapered points round a hub.
            parts.Add(Cylinder(0.2f, 0.2f, 0.06f, 10), Kit::At(0, side * 0.16f, 0), raised);
            for (int i = 0; i < 5; ++i)
            {
                // Read from the right, the point is moved out from the hub and then swung round
                // the coin's axis, at 0, 72, 144, 216 and 288 degrees. The other order would turn
                // the points without spreading them.
                glm::mat4 point = Kit::Yaw(72.0f * static_cast<float>(i)) * Kit::At(0, side * 0.16f, 0.28f);
                // The pitch comes first of all and lays the upright taper down along the face.
                parts.Add(TaperedBox({0.24f, 0.06f}, {0.02f, 0.06f}, 0.36f), point * Kit::Pitch(90), raised);
            }
        }
        return parts.Finish();
    }();
    return mesh;
}

void Spin(SceneObject& object, float turnsPerSecond)
{
    auto& spin = object.AddComponent<TweenAnimation>();
    spin.kind = TweenKind::LocalRotate;
    spin.endValue = {0, 360, 0};
    spin.isRelative = true;
    spin.rotateMode = RotateMode::FastBeyond360;
    // At 0.45 turns a second one turn takes about 2.2 seconds; zero is not a valid speed.
    spin.duration = 1 / turnsPerSecond;
    spin.loops = -1;
    spin.loopType = LoopType::Incremental;
    spin.ease = Ease::Linear;
}

void Bob(SceneObject& object, float height, float seconds, float delay)
{
    auto& bob = object.AddComponent<TweenAnimation>();
    bob.kind = TweenKind::LocalMove;
    bob.endValue = {0, height, 0};
    bob.isRelative = true;
    bob.duration = seconds;
    bob.loops = -1;
    // Yoyo plays each second loop backwards, so a full rise and fall takes twice the given
    // seconds, and the sine easing slows it at both ends.
    bob.loopType = LoopType::Yoyo;
    bob.ease = Ease::InOutSine;
    bob.delay = delay;
}

Ref<SceneObject> BuildSparkle(float radius)
{
    auto root = SceneObject::Create("HitFx");
    auto& sparks = Kit::Child(*root, "Sparks")->AddComponent<ParticleSystem>();
    sparks.look = ParticleShape::Fire;
    sparks.shape = ParticleEmitterShape::Sphere;
    sparks.looping = false;
    sparks.duration = 0.2f;
    sparks.rateOverTime = 0;
    sparks.bursts = {{0.0f, 26}};
    // Lengths and speeds grow with the coin while the times stay fixed: a radius of 2 gives speeds
    // of 4 to 10 and sizes of 0.7 to 1.2.
    sparks.radius = radius * 0.6f;
    sparks.speed = {radius * 2.0f, radius * 5.0f};
    sparks.gravity = 0.35f;
    sparks.lifetime = {0.45f, 0.8f};
    sparks.size = {radius * 0.35f, radius * 0.6f};
    sparks.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    sparks.colour = {1.0f, 0.82f, 0.3f, 1.0f};
    sparks.colourOverLife = {
        {0.0f, {1.0f, 1.0f, 0.85f, 1.0f}}, {0.5f, {1.0f, 0.8f, 0.3f, 0.9f}}, {1.0f, {1.0f, 0.55f, 0.1f, 0.0f}}};
    sparks.simulationSpace = ParticleSimulationSpace::World;
    auto& flash = Kit::Child(*root, "Flash")->AddComponent<ParticleSystem>();
    flash.look = ParticleShape::Fire;
    flash.looping = false;
    flash.duration = 0.2f;
    flash.rateOverTime = 0;
    flash.bursts = {{0.0f, 2}};
    flash.angle = 0;
    // Almost without speed, the flash stays put and swells from 0.6 to 1.4 times its size.
    flash.speed = {0.0f, 0.1f};
    flash.lifetime = {0.18f, 0.25f};
    flash.size = {radius * 3.0f, radius * 3.6f};
    flash.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 1.4f}};
    flash.colour = {1.0f, 0.9f, 0.55f, 0.9f};
    flash.rotation = {0.0f, 360.0f};
    // Nothing here destroys the sparkle after it has played.
    root->SetActive(false);
    return root;
}
}

Ref<SceneObject> BuildCoin(float radius, float phase)
{
    auto root = SceneObject::Create("Coin");
    // Coins side by side neither turn nor bob in step.
    Bob(*root, radius * 0.35f, 1.1f, phase * 1.1f);
    auto mesh = Kit::Child(*root, "CoinMesh");
    // A phase of 0.25 starts the disc at 90 degrees and delays the bob by 0.275 seconds.
    auto disc = Kit::Child(*mesh, "Disc", glm::vec3(0.0f), {0, phase * 360.0f, 0});
    Spin(*disc, 0.45f);
    // This is a local copy, so the glow and the missing fog stay with the coin and do not reach
    // other painted models.
    Material gold = Kit::PaintMaterial();
    // A light of its own and no haze, so the gold reads against any of the three skies.
    gold.emission = {0.62f, 0.42f, 0.06f};
    gold.fog = false;
    // The mesh lies flat along y. The pitch is on this child and not on the spinning disc, so the
    // spin axis stays upright.
    auto model = Kit::Model(*disc, "Body", CoinMesh(), gold, glm::vec3(0.0f), {90, 0, 0});
    model->transform.SetLocalScale(glm::vec3(radius));
    BuildSparkle(radius)->SetParent(root.Get(), false);
    return root;
}
}
