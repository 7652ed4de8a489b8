// The templates of the development build's test tools: the panel "CheatUi" with its body, the
// stage chooser and the in-game console.
#pragma once

#include "game/Prelude.h"

namespace Korvane::Content
{
void RegisterDevViews();
Ref<SceneObject> BuildCheatUi();
}
