// The air-defence stage's world: the enemy aircraft (airframe with its spinning propeller, damage
// smoke and the explosion it goes down in), the twin gun mount the player stands behind (barrels
// that spin while firing, the muzzle flash, four missile rails), the gun's tracers and the missiles.
#pragma once

#include "engine/core/SceneObject.h"

namespace Korvane::Content
{
// The layer the aircraft fly on and the only one the gun and the missiles test.
inline constexpr int AircraftLayer = 9;

// "Aircraft": children "Airframe" (every mesh), "DamageSmoke" and "Explosion", both inactive. Nose
// along +z.
Engine::Ref<Engine::SceneObject> BuildAircraft();
// "Mount": children "Barrel" (spun about z while firing), "GunPoint", "Muzzle", "Rail1".."Rail4".
// Placed below and ahead of the camera so the barrels show at the bottom of the view.
Engine::Ref<Engine::SceneObject> BuildGunMount();
Engine::Ref<Engine::SceneObject> BuildTracer();
Engine::Ref<Engine::SceneObject> BuildAirMissile();
}
