// The local ad network's full-screen placeholder: plainly labelled, a rewarded one counts down
// 3 s and can be closed early for no reward, an interstitial can be closed after 1 s. It takes
// all input while it shows, and the world is held still meanwhile, so it runs as an engine
// system on the wall clock rather than as a component.
#pragma once

namespace Korvane::Content
{
// Puts the placeholder in place as the presenter of the ads mediation for this run.
void InstallAdPlaceholder();
}
