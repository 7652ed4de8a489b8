// The leaderboard's templates: the week's board "RankingMenu", the week's result
// "RankingResultMenu", the climb popup inside the win screen, and the word lists of the names.
#pragma once

#include "game/Prelude.h"

namespace Korvane
{
class WinMenu;
}

namespace Korvane::Content
{
void RegisterRankingViews();
Ref<SceneObject> BuildRankingMenu();
Ref<SceneObject> BuildRankingResultMenu();
// The climb popup, hidden, over the rest of the win screen.
SceneObject& BuildRankingPopup(SceneObject& root);
}
