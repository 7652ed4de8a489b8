// The upgrade templates: the upgrade screen and the home screen's quick upgrade panel.
#pragma once

#include "game/Prelude.h"

#include <string>

namespace Korvane
{
class HomeMenu;
}

namespace Korvane::Content
{
// Fills the home screen's upgrade panel with one quick upgrade per torpedo kind.
void BuildQuickUpgrades(SceneObject& group, HomeMenu& menu);
// Registers the upgrade screen "UI/AmmoMenu".
void RegisterUpgradeViews();
Ref<SceneObject> BuildAmmoMenu();
// An English text of the table in the player's language.
std::string Say(const std::string& english);
}
