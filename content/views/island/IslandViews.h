// The island event's screens: "IslandQuestMenu" over the island scene, and the entry popup of the
// home screen's island button.
#pragma once

#include "game/Prelude.h"

namespace Engine
{
class Button;
}

namespace Korvane
{
class HomeMenu;
}

namespace Korvane::Content
{
void RegisterIslandViews();
Ref<SceneObject> BuildIslandQuestMenu();
// One avatar token, inactive.
Ref<SceneObject> BuildIslandToken();
// Puts the entry popup on the home screen and hands it the island button.
void WireIslandButton(Engine::Button& button, HomeMenu& home);
}
