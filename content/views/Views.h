// The view templates of the resource folder, each registered under "UI/" + its identifier.
#pragma once

#include "game/Prelude.h"

namespace Korvane::Content
{
inline constexpr const char* ViewFolder = "UI";
void RegisterViews();
Ref<SceneObject> BuildLoadingUi();
Ref<SceneObject> BuildFadeUi();
}
