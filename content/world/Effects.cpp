/*
 * Sets up the particle effects for hits, gunfire, ship smoke, fires, wakes and the beacon. The
 * Build functions return a new root object with several emitters under it, while the Add functions
 * hang emitters on an object the caller already has. Explosion and splash are one-shots that carry
 * an EffectLifetime and destroy themselves; the muzzle flash carries none, so its owner keeps it
 * for shot after shot. The Add effects emit steadily, with particle caps chosen against rate and
 * lifetime. OneShot resets some emitter fields, so it has to come before the settings that depart
 * from it.
 */
#include "content/world/Effects.h"

#include "content/world/EffectLifetime.h"
#include "content/world/ModelKit.h"

namespace Korvane::Content
{
using namespace Engine;

namespace
{
// Emitters face along their object's forward axis; this turns it to the sky.
constexpr glm::vec3 FacingUp{-90.0f, 0.0f, 0.0f};

// Makes a child of the given name and puts the particle system on it, so Owner() of the returned
// emitter is that child and can be moved or switched without touching the parent. The reference is
// only good while the child lives.
ParticleSystem& Emitter(SceneObject& parent, const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::vec3& euler = FacingUp)
{
    return Kit::Child(parent, name, position, euler)->AddComponent<ParticleSystem>();
}

// Plays once when switched on: a burst, or a short spell of emission, then the particles live out.
void OneShot(ParticleSystem& system, float duration)
{
    system.looping = false;
    system.duration = duration;
    system.rateOverTime = 0.0f;
    // In world space, particles already thrown out do not follow if the object moves.
    system.simulationSpace = ParticleSimulationSpace::World;
}

// Holds the start colour until holdUntil, a share of the particle's life between 0 and 1, then
// blends to the end colour. With 0.5, a particle that lives 2 seconds begins to fade after 1.
std::vector<ParticleColourKey> Fade(const glm::vec4& start, float holdUntil, const glm::vec4& end)
{
    return {{0.0f, start}, {holdUntil, start}, {1.0f, end}};
}
}

Ref<SceneObject> BuildExplosion()
{
    Ref<SceneObject> root = SceneObject::Create("Explosion");

    // The column: a tall plume of white water thrown up and falling back.
    ParticleSystem& column = Emitter(*root, "WaterColumn");
    OneShot(column, 0.25f);
    // Three shrinking bursts keep the column fed from below instead of throwing up a single puff.
    // Their times must stay within the 0.25 second duration, or a burst would not fire.
    column.bursts = {{0.0f, 40}, {0.06f, 26}, {0.14f, 16}};
    column.angle = 5.0f;
    column.radius = 1.6f;
    column.speed = {12.0f, 30.0f};
    column.gravity = 0.9f;
    column.lifetime = {2.0f, 2.8f};
    column.size = {2.4f, 4.2f};
    // These are factors on the start size: the largest drop grows from 4.2 to about 10.9 as it
    // thins out.
    column.sizeOverLife = {{0.0f, 0.6f}, {0.4f, 1.4f}, {1.0f, 2.6f}};
    column.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.95f}, 0.55f, {0.92f, 0.96f, 1.0f, 0.0f});
    column.rotation = {0.0f, 360.0f};

    // A skirt of spray thrown outwards round the foot of the column.
    ParticleSystem& spray = Emitter(*root, "Spray");
    OneShot(spray, 0.2f);
    spray.bursts = {{0.0f, 32}};
    // The wide cone sends the spray mostly sideways, where the column's 5 degrees keep it nearly
    // upright.
    spray.angle = 70.0f;
    spray.radius = 2.5f;
    spray.speed = {6.0f, 12.0f};
    spray.gravity = 0.7f;
    spray.lifetime = {1.0f, 1.8f};
    spray.size = {2.5f, 4.5f};
    spray.sizeOverLife = {{0.0f, 0.8f}, {1.0f, 2.6f}};
    spray.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.85f}, 0.3f, {1.0f, 1.0f, 1.0f, 0.0f});

    ParticleSystem& fire = Emitter(*root, "Fireball", {0.0f, 2.5f, 0.0f});
    OneShot(fire, 0.15f);
    fire.look = ParticleShape::Fire;
    fire.shape = ParticleEmitterShape::Sphere;
    fire.radius = 2.0f;
    fire.bursts = {{0.0f, 16}, {0.07f, 8}};
    fire.speed = {2.0f, 8.0f};
    // Negative gravity makes the fireball rise.
    fire.gravity = -0.15f;
    fire.lifetime = {0.45f, 0.9f};
    fire.size = {7.0f, 11.0f};
    fire.sizeOverLife = {{0.0f, 0.5f}, {0.25f, 1.2f}, {1.0f, 0.5f}};
    fire.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 1.0f}, 0.3f, {1.0f, 0.6f, 0.4f, 0.0f});
    fire.rotation = {0.0f, 360.0f};
    fire.angularVelocity = {-60.0f, 60.0f};

    // Black smoke that rolls up out of the fireball and drifts off.
    ParticleSystem& smoke = Emitter(*root, "Smoke", {0.0f, 3.0f, 0.0f});
    OneShot(smoke, 1.1f);
    smoke.look = ParticleShape::Smoke;
    smoke.bursts = {{0.05f, 8}};
    // This must come after OneShot, which sets the rate to zero. The burst of 8 and 10 a second
    // over 1.1 seconds make about 19 puffs.
    smoke.rateOverTime = 10.0f;
    smoke.angle = 28.0f;
    smoke.radius = 2.0f;
    smoke.speed = {2.0f, 5.5f};
    smoke.gravity = -0.08f;
    smoke.lifetime = {1.8f, 2.3f};
    smoke.size = {6.0f, 9.0f};
    smoke.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 2.1f}};
    smoke.colour = {0.16f, 0.15f, 0.15f, 1.0f};
    // The puffs start transparent so they do not pop into view. Factors above 1 lighten the dark
    // base as the smoke thins: 0.16 * 1.6 is about 0.26.
    smoke.colourOverLife = {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                            {0.12f, {1.0f, 1.0f, 1.0f, 0.9f}},
                            {0.6f, {1.3f, 1.3f, 1.3f, 0.6f}},
                            {1.0f, {1.6f, 1.6f, 1.6f, 0.0f}}};
    smoke.rotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-25.0f, 25.0f};

    // The last smoke can leave at 1.1 seconds and live 2.3 more, so the effect needs about 3.4
    // seconds to play out. Check ExplosionSeconds when lengthening any emitter, as the whole
    // object goes at that time.
    root->AddComponent<EffectLifetime>().seconds = ExplosionSeconds;
    return root;
}

Ref<SceneObject> BuildWaterSplash()
{
    Ref<SceneObject> root = SceneObject::Create("WaterSplash");

    ParticleSystem& spray = Emitter(*root, "Spray");
    OneShot(spray, 0.1f);
    spray.bursts = {{0.0f, 22}};
    spray.angle = 14.0f;
    spray.radius = 0.5f;
    spray.speed = {6.0f, 11.0f};
    spray.gravity = 1.0f;
    spray.lifetime = {0.8f, 1.3f};
    spray.size = {0.9f, 1.6f};
    spray.sizeOverLife = {{0.0f, 0.8f}, {1.0f, 2.2f}};
    spray.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.9f}, 0.5f, {1.0f, 1.0f, 1.0f, 0.0f});

    ParticleSystem& ring = Emitter(*root, "Ring");
    OneShot(ring, 0.1f);
    ring.bursts = {{0.0f, 14}};
    // At 80 degrees from the vertical, and with no gravity set, the ring spreads almost flat over
    // the water.
    ring.angle = 80.0f;
    ring.radius = 0.6f;
    ring.speed = {1.5f, 3.0f};
    ring.lifetime = {0.9f, 1.5f};
    ring.size = {1.2f, 2.0f};
    ring.sizeOverLife = {{0.0f, 0.8f}, {1.0f, 2.5f}};
    ring.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.7f}, 0.2f, {1.0f, 1.0f, 1.0f, 0.0f});

    // The longest particles here are the ring's, at 1.5 seconds, so a shorter time would cut them
    // off.
    root->AddComponent<EffectLifetime>().seconds = WaterSplashSeconds;
    return root;
}

// Looping and play-on-awake are not set here; BuildGunMount, which reuses this flash for its gun,
// switches both off and scales down size and speed.
Ref<SceneObject> BuildMuzzleFlash()
{
    Ref<SceneObject> root = SceneObject::Create("MuzzleFlash");

    // The zero rotation replaces the upward default, so the flash leaves along the object's
    // forward axis, in line with the barrel.
    ParticleSystem& flash = Emitter(*root, "Flash", glm::vec3(0.0f), glm::vec3(0.0f));
    flash.look = ParticleShape::Fire;
    flash.duration = 0.3f;
    flash.rateOverTime = 0.0f;
    flash.bursts = {{0.0f, 6}};
    flash.angle = 7.0f;
    flash.radius = 0.2f;
    flash.speed = {5.0f, 12.0f};
    flash.lifetime = {0.07f, 0.14f};
    flash.size = {2.0f, 3.2f};
    flash.sizeOverLife = {{0.0f, 1.0f}, {1.0f, 0.4f}};
    flash.rotation = {0.0f, 360.0f};

    ParticleSystem& smoke = Emitter(*root, "Smoke", glm::vec3(0.0f), glm::vec3(0.0f));
    smoke.look = ParticleShape::Smoke;
    smoke.simulationSpace = ParticleSimulationSpace::World;
    smoke.duration = 0.3f;
    smoke.rateOverTime = 0.0f;
    // The smoke follows a moment after the flash and, being in world space, hangs where the shot
    // was fired.
    smoke.bursts = {{0.02f, 3}};
    smoke.angle = 15.0f;
    smoke.speed = {2.0f, 4.0f};
    smoke.gravity = -0.05f;
    smoke.lifetime = {0.7f, 1.1f};
    smoke.size = {1.2f, 1.8f};
    smoke.sizeOverLife = {{0.0f, 0.8f}, {1.0f, 2.8f}};
    smoke.colour = {0.75f, 0.74f, 0.72f, 1.0f};
    smoke.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.55f}, 0.2f, {1.0f, 1.0f, 1.0f, 0.0f});
    smoke.rotation = {0.0f, 360.0f};
    return root;
}

namespace Effects
{
// Scale sets the width, speed and size of the plume, but not its rate or lifetime. Darkness is
// meant to run from 0 to 1 and drives both grey level and opacity. The emitter is returned so the
// caller can switch it off, as BuildAircraft does.
ParticleSystem& AddFunnelSmoke(SceneObject& parent, const std::string& name, const glm::vec3& position, float scale,
                               float darkness)
{
    // Leaning aft a little, so a ship lying still still streams its smoke astern.
    ParticleSystem& smoke = Emitter(parent, name, position, {-70.0f, 180.0f, 0.0f});
    smoke.look = ParticleShape::Smoke;
    smoke.simulationSpace = ParticleSimulationSpace::World;
    smoke.rateOverTime = 5.0f;
    smoke.angle = 10.0f;
    smoke.radius = 0.5f * scale;
    smoke.speed = {1.8f * scale, 2.8f * scale};
    smoke.gravity = -0.04f;
    smoke.lifetime = {3.5f, 4.5f};
    smoke.size = {1.8f * scale, 2.4f * scale};
    smoke.sizeOverLife = {{0.0f, 0.7f}, {1.0f, 4.0f}};
    // Coal smoke from a merchant, the thin haze of oil-fired boilers from a warship.
    float grey = 0.95f - darkness * 0.6f;
    // A darkness of 0 gives a grey of 0.95 and 1 gives 0.35. The aircraft's 0.85 comes to 0.44,
    // with a peak opacity of 0.62.
    smoke.colour = {grey, grey, grey * 1.02f, 1.0f};
    smoke.colourOverLife = {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                            {0.08f, {1.0f, 1.0f, 1.0f, 0.45f + darkness * 0.2f}},
                            {0.5f, {1.1f, 1.1f, 1.1f, 0.25f + darkness * 0.1f}},
                            {1.0f, {1.2f, 1.2f, 1.2f, 0.0f}}};
    smoke.rotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-15.0f, 15.0f};
    // At 5 a second and 4.5 seconds at most, about 23 puffs are alive, so the cap leaves room.
    // Raising the rate or lifetime past it would starve the plume.
    smoke.maxParticles = 40;
    return smoke;
}

void AddFire(SceneObject& parent, const std::string& name, const glm::vec3& position, float scale)
{
    // Smoke and flames share one parent under the given name, so a caller, who gets nothing back,
    // can find that child and switch or remove both together.
    Ref<SceneObject> wound = Kit::Child(parent, name, position);

    // The smoke starts above the flames, by a height that grows with the fire.
    ParticleSystem& smoke = Emitter(*wound, "Smoke", {0.0f, 1.0f * scale, 0.0f});
    smoke.look = ParticleShape::Smoke;
    smoke.simulationSpace = ParticleSimulationSpace::World;
    smoke.rateOverTime = 7.0f;
    smoke.angle = 12.0f;
    smoke.radius = 0.8f * scale;
    smoke.speed = {3.0f * scale, 4.5f * scale};
    smoke.gravity = -0.05f;
    smoke.lifetime = {3.0f, 4.0f};
    smoke.size = {2.6f * scale, 3.4f * scale};
    smoke.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 4.2f}};
    smoke.colour = {0.13f, 0.12f, 0.12f, 1.0f};
    // The same fade-in and lightening as the explosion's smoke: 0.13 * 1.9 is about 0.25 by the
    // end.
    smoke.colourOverLife = {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                            {0.07f, {1.0f, 1.0f, 1.0f, 0.9f}},
                            {0.6f, {1.4f, 1.4f, 1.4f, 0.5f}},
                            {1.0f, {1.9f, 1.9f, 1.9f, 0.0f}}};
    smoke.rotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-20.0f, 20.0f};
    smoke.maxParticles = 40;

    ParticleSystem& flames = Emitter(*wound, "Fire");
    flames.look = ParticleShape::Fire;
    flames.rateOverTime = 18.0f;
    flames.angle = 12.0f;
    flames.radius = 0.9f * scale;
    flames.speed = {1.5f * scale, 3.0f * scale};
    flames.lifetime = {0.45f, 0.8f};
    flames.size = {2.2f * scale, 3.2f * scale};
    flames.sizeOverLife = {{0.0f, 0.7f}, {0.3f, 1.0f}, {1.0f, 0.3f}};
    flames.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 1.0f}, 0.4f, {1.0f, 0.5f, 0.3f, 0.0f});
    flames.rotation = {0.0f, 360.0f};
    // At 18 a second for at most 0.8 seconds, about 15 flames burn at once, under the cap.
    flames.maxParticles = 24;
}

ParticleSystem& AddSternFoam(SceneObject& parent, const glm::vec3& position, float width)
{
    // Out of the stern, facing aft and nearly level, so the foam spreads on the water instead of rising.
    ParticleSystem& foam = Emitter(parent, "SternFoam", position, {-3.0f, 180.0f, 0.0f});
    foam.simulationSpace = ParticleSimulationSpace::World;
    foam.rateOverTime = 7.0f;
    foam.angle = 25.0f;
    // Width is the only measure: a stern of 4 gives an emitter radius of 1.4 and patches 2.4 to
    // 3.6 across.
    foam.radius = width * 0.35f;
    foam.speed = {0.6f, 1.6f};
    foam.lifetime = {2.5f, 3.5f};
    foam.size = {width * 0.6f, width * 0.9f};
    foam.sizeOverLife = {{0.0f, 0.7f}, {1.0f, 2.0f}};
    foam.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.65f}, 0.2f, {1.0f, 1.0f, 1.0f, 0.0f});
    // The peak is about 25 patches, from 7 a second living up to 3.5 seconds.
    foam.maxParticles = 30;
    return foam;
}

ParticleSystem& AddBowFoam(SceneObject& parent, const glm::vec3& position, float scale)
{
    // Thrown off both sides of the stem and left behind, so the bow wave shows even end on.
    ParticleSystem& foam = Emitter(parent, "BowFoam", position, {0.0f, 180.0f, 0.0f});
    foam.simulationSpace = ParticleSimulationSpace::World;
    foam.rateOverTime = 9.0f;
    // The wide cone is what carries the foam out to both sides while the emitter itself faces
    // straight aft.
    foam.angle = 60.0f;
    foam.radius = 0.3f * scale;
    foam.speed = {1.0f * scale, 2.5f * scale};
    foam.lifetime = {1.2f, 2.0f};
    foam.size = {1.0f * scale, 1.6f * scale};
    foam.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 1.8f}};
    foam.colourOverLife = Fade({1.0f, 1.0f, 1.0f, 0.75f}, 0.2f, {1.0f, 1.0f, 1.0f, 0.0f});
    foam.maxParticles = 24;
    return foam;
}

ParticleSystem& AddTorpedoTrail(SceneObject& parent, const glm::vec3& position)
{
    // Bubbles boil up behind the screw and stay where they rose, so the line on the water is the path.
    ParticleSystem& trail = Emitter(parent, "Trail", position, {0.0f, 180.0f, 0.0f});
    trail.simulationSpace = ParticleSimulationSpace::World;
    trail.rateOverTime = 55.0f;
    trail.angle = 35.0f;
    trail.radius = 0.3f;
    // Kept close to zero so the bubbles do not drift off the path they mark.
    trail.speed = {0.1f, 0.5f};
    trail.lifetime = {2.0f, 2.8f};
    trail.size = {0.8f, 1.2f};
    trail.sizeOverLife = {{0.0f, 0.8f}, {0.3f, 1.6f}, {1.0f, 2.3f}};
    trail.colourOverLife = {
        {0.0f, {1.0f, 1.0f, 1.0f, 0.95f}}, {0.35f, {1.0f, 1.0f, 1.0f, 0.6f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    // The average lifetime of 2.4 seconds at 55 a second gives 132 bubbles, just under the cap. A
    // higher rate or longer life needs a higher cap, or gaps would open in the line.
    trail.maxParticles = 140;
    return trail;
}

ParticleSystem& AddBeaconGlow(SceneObject& parent, float size)
{
    // One soft halo after another, each swelling and fading: a slow pulse that carries far over the water.
    ParticleSystem& glow = Emitter(parent, "Glow", glm::vec3(0.0f), glm::vec3(0.0f));
    glow.rateOverTime = 2.0f;
    // With neither speed nor radius, each halo stays exactly on the lamp, so its facing does not
    // matter.
    glow.speed = {0.0f, 0.0f};
    glow.radius = 0.0f;
    // A fixed life of 1 second at 2 a second keeps about two halos alive, one swelling while the
    // one before it fades, well under the cap of 4.
    glow.lifetime = {1.0f, 1.0f};
    glow.size = {size, size};
    glow.colour = {1.0f, 0.12f, 0.08f, 1.0f};
    // For a size of 3, a halo is born at 1.5, reaches 3 after 0.3 seconds and ends at 3.9, by then
    // fully transparent.
    glow.sizeOverLife = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 1.3f}};
    glow.colourOverLife = {
        {0.0f, {1.0f, 1.0f, 1.0f, 0.0f}}, {0.25f, {1.0f, 1.0f, 1.0f, 0.85f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    glow.maxParticles = 4;
    return glow;
}
}
}
