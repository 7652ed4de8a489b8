// The bonus stage's view template "GameplayBonusMenu": a light scope over the sea, the stage, the
// seconds left and the coins taken at the top, the bullets left at the bottom, and a first hint on
// how to shoot. Presses go through to the sea: a press anywhere fires, a drag aims.
#pragma once

namespace Korvane::Content
{
void RegisterBonusViews();
}
