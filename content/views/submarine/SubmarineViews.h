// The submarine stage's heads-up display.
#pragma once

namespace Korvane::Content
{
void RegisterSubmarineViews();
}
