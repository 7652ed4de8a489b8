// The player's own ship, in four grades that grow grander as the player upgrades: a corvette, a frigate, a
// destroyer and a cruiser, in the fleet's blue-grey with white hull numbers on the bows and the transom. The root is
// the spot under the battle camera: the bridge stands just behind it and the bow runs out ahead, so a camera 12 above
// the root looking over the bow has the foredeck along the bottom of the screen. The tree is the root, "Hull" (the
// bobbing model) and "EngineSmoke".
#pragma once

#include "content/world/ShipAssembly.h"

namespace Korvane::Content
{
inline constexpr int PlayerShipCount = 4;

// Grade 0 to 3: "Corvette", "Frigate", "Destroyer", "Cruiser"; outside that range it is clamped.
const char* PlayerShipName(int grade);
HullBox PlayerHullBox(int grade);
Engine::Ref<Engine::SceneObject> BuildPlayerShip(int grade);
}
