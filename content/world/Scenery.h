// The land round the battle: low-poly islands far out on the horizon, sand at the waterline, green slopes
// and bare rock on the heights, hazed by the fog. They give a turning camera something to read its heading
// by. Each island's mesh is made once; its object is new on every call.
#pragma once

#include "engine/core/SceneObject.h"

namespace Korvane::Content
{
inline constexpr int IslandVariantCount = 5;

// "Island": variant 0 a tall peak, 1 twin summits, 2 a long low ridge, 3 a steep rock, 4 a flat-topped
// mesa; outside that range it wraps round. Centred on its origin with its shore at the waterline.
Engine::Ref<Engine::SceneObject> BuildIsland(int variant);
// "Islands": eight islands all round the compass, 900 to 1400 out from the origin.
Engine::Ref<Engine::SceneObject> BuildHorizonIslands();
}
