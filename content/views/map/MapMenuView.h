// The template of the stage map: a scrolling sea route of stage nodes with its stage popup, the
// game-mode toggle and its explanation, and the navigation bar.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Button;
}

namespace Korvane::Content
{
void RegisterMapMenuView();
Ref<SceneObject> BuildMapMenu();
// The home screen's map button opens the map.
void WireMapButton(Engine::Button& button);
}
