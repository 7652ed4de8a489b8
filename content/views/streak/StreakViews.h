// The win streak's looks: the meter on the home screen's streak button with its first-time pointer
// and its three popups (what the streak is, the bonus is ready, the streak was lost), and the
// battle screen's bonus banner with the torpedo icons that fly into the normal torpedo slot.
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
// Turns the home screen's streak button into the meter and adds its popups to the screen.
void WireStreakButton(Engine::Button& button, HomeMenu& home);
// The bonus banner over the battle screen `root`; the icons fly to `slot`.
void AddStreakBanner(SceneObject& root, SceneObject& slot);
}
