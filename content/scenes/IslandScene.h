// The island event's scene "Island": eight islands strung across a calm sea, seen from above by a
// camera of its own, start island at the foot of the screen and the seventh at the top. The event
// screen's island markers stand where the islands appear, so both come from one layout here.
#pragma once

#include "game/Prelude.h"

#include <array>

namespace Korvane::Content
{
inline constexpr int IslandSceneIslands = 8;
// Each island's place on the 1080 x 1920 canvas, from the screen's centre.
const std::array<Vector2, IslandSceneIslands>& IslandLayout();
void BuildIslandScene();
}
