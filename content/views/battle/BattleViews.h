// The torpedo stage's view templates: "GameplayMenu" (the battle screen) and "BonusMenu".
#pragma once

namespace Korvane::Content
{
void RegisterBattleViews();
}
