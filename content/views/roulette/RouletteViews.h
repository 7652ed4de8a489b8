// The prize wheel on the home screen: its panel, the result popup and the pointers of its
// tutorial, built onto the home screen by the roulette button's hook.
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
void WireRouletteButton(Engine::Button& button, HomeMenu& home);
}
