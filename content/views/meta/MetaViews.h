// The templates of the meta game's screens: the win and lose screens, the home screen with its
// navigation bar, and the loadout and boost screens before a stage, each restyled by the current stage's skin.
#pragma once

#include "game/Prelude.h"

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
}
