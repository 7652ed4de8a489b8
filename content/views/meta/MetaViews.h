// The templates of the meta game's screens: the win and lose screens and the home screen with its
// navigation bar, each restyled by the current stage's skin.
#pragma once

#include "game/Prelude.h"

namespace Korvane::Content
{
void RegisterMetaViews();
Ref<SceneObject> BuildWinMenu();
Ref<SceneObject> BuildLoseMenu();
Ref<SceneObject> BuildHomeMenu();
// One flying coin of the coin effect.
Ref<SceneObject> BuildFlyingCoin();
}
