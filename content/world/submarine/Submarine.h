// The submarine stage's world: the player's boat that dives at the start, the enemy submarines
// with their wreck (rolling over and sinking in a rush of bubbles), the sea bed with its rocks and
// weed, rising bubbles, the water surface seen from below, the torpedo and its two blasts, and the
// four underwater looks: water, colour grade, depth fog and caustics, one set per level group.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/ui/Color.h"

#include <vector>

namespace Korvane
{
class PlayerControllerSubmarine;
}

namespace Korvane::Content
{
// The layer the enemy submarines sail on and the only one the torpedoes test.
inline constexpr int SubmarineLayer = 10;

// "Submarine": children "Wreck" (the pivot the wreck motion moves, with the hull under it) and
// "WreckFx" (inactive). Bow along +z; 34 long.
Engine::Ref<Engine::SceneObject> BuildSubmarineModel(bool enemy);
// The hull box of a submarine model, in its own space.
Engine::Vector3 SubmarineHullSize();

// The four looks, in the order the stage picks them.
std::vector<Engine::Material> SubmarineWaterLooks();
std::vector<Engine::ColourGrade> SubmarineGrades();
std::vector<Engine::Color> SubmarineFogColours();

// The stage's controller, off until a submarine stage starts it.
// `hidden` stays out of sight while the stage runs (the surface ship).
Engine::Ref<Korvane::PlayerControllerSubmarine> BuildSubmarineController(
    std::vector<Engine::Ref<Engine::SceneObject>> hidden);
}
