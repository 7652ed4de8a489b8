// The battle's effects: the explosion a torpedo throws up when it strikes (a white water column, a fireball
// and rolling black smoke, about three seconds, gone by itself afterwards), a small splash of spray, and
// the flash of a deck gun. Below them are the pieces the ship and torpedo models fit to themselves: funnel
// smoke, a burning wound, foam at the stern and the bubbly trail a torpedo leaves on the water.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane::Content
{
// "Explosion": children "WaterColumn", "Spray", "Fireball", "Smoke"; created at the waterline where the
// torpedo struck. It plays once on creation and destroys itself after ExplosionSeconds.
Engine::Ref<Engine::SceneObject> BuildExplosion();
inline constexpr float ExplosionSeconds = 3.4f;

// "WaterSplash": children "Spray", "Ring"; a shell or a spent torpedo going into the water. Plays once and
// destroys itself after WaterSplashSeconds.
Engine::Ref<Engine::SceneObject> BuildWaterSplash();
inline constexpr float WaterSplashSeconds = 1.8f;

// "MuzzleFlash": children "Flash" and "Smoke", firing along the object's forward axis three times a second
// for as long as it is active, the rhythm of a deck gun's shells. Set looping off on both systems and call
// Play() for a single shot.
Engine::Ref<Engine::SceneObject> BuildMuzzleFlash();

namespace Effects
{
// Funnel smoke on its own child, rising from the funnel top at the given local position; scale follows the
// funnel's size.
Engine::ParticleSystem& AddFunnelSmoke(Engine::SceneObject& parent, const std::string& name, const glm::vec3& position,
                                       float scale, float darkness);
// A burning wound on the deck: black smoke and flames as two children of one object.
void AddFire(Engine::SceneObject& parent, const std::string& name, const glm::vec3& position, float scale);
// Churned white water behind the stern, left behind as the ship sails on.
Engine::ParticleSystem& AddSternFoam(Engine::SceneObject& parent, const glm::vec3& position, float width);
// White water thrown off the bows.
Engine::ParticleSystem& AddBowFoam(Engine::SceneObject& parent, const glm::vec3& position, float scale);
// The white bubbly trail of a torpedo, on a child "Trail" at the given local position (at the waterline).
Engine::ParticleSystem& AddTorpedoTrail(Engine::SceneObject& parent, const glm::vec3& position);
// A pulsing red halo for the warning beacon.
Engine::ParticleSystem& AddBeaconGlow(Engine::SceneObject& parent, float size);
}
}
