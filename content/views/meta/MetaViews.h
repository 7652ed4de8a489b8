// The templates of the meta game's screens: the win and lose screens, the home screen with its
// navigation bar, and the loadout and boost screens before a stage, each restyled by the current stage's skin.
#pragma once

#include <string_view>

#include "content/kit/Kit.h"
#include "game/Prelude.h"

namespace Korvane
{
class MainMenu;
}

namespace Korvane::Content
{
void RegisterMetaViews();
Ref<SceneObject> BuildWinMenu();
Ref<SceneObject> BuildLoseMenu();
Ref<SceneObject> BuildHomeMenu();
Ref<SceneObject> BuildLoadoutMenu();
Ref<SceneObject> BuildBoostMenu();
// One flying coin of the coin effect.
Ref<SceneObject> BuildFlyingCoin();
// The bottom navigation bar between the four main screens, its current tab named ("Home", "Ammo",
// "Ranking", "Chest"; another name lights none), and the top row of lives, coins and gems (it
// returns the coin icon).
MainMenu& NavigationBar(SceneObject& root, Kit::Tone tone, std::string_view current);
SceneObject& Counters(SceneObject& root, bool withLives);
// The current stage's skin.
Kit::Tone StageTone();
}
