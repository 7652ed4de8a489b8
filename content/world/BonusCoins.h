// The bonus stage's world: big gold coins that hang over the sea, spin about their upright axis
// and bob, each with the sparkle it vanishes in when shot.
#pragma once

#include "engine/core/SceneObject.h"

namespace Korvane::Content
{
// "Coin": child "CoinMesh" (the spinning disc, face towards -z at rest) and "HitFx" (inactive,
// a burst of gold sparks and a flash). `radius` is the coin's, in world units; `phase` (0 to 1)
// sets where in its spin and bob the coin starts. The whole coin bobs, its hit box with it.
Engine::Ref<Engine::SceneObject> BuildCoin(float radius, float phase);
}
