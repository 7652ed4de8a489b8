// The one piece of music: a calm sea tune in D major that rocks in six-eight, 36 seconds long and made
// to loop forever without a seam. Pads hold the chords, a bass walks under them, a soft bell-like lead
// sings the tune, and a harp and a wash of waves join for the second half.
#pragma once

#include "engine/audio/AudioClip.h"

namespace Korvane::Content
{
// Seconds from one repetition to the next.
inline constexpr float MusicLoopSeconds = 36.0f;

// Stereo. The clip's end runs straight into its start: the echo and the hall that ring past the end
// were rendered on and folded back over the beginning, where they belong when the loop comes round.
Engine::AudioClipPtr MakeMusicLoop();
}
