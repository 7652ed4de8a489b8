// The templates of the home screen's lives popups.
#pragma once

#include "game/Prelude.h"

namespace Korvane::Content
{
// The lives popup with its need-more and life-gained popups, hidden, under `parent`.
SceneObject& BuildLivesPopup(SceneObject& parent);
}
