// Volume settings and mixer parameters speak decibels; the mixer multiplies linear gains. These two
// functions are the one place where the two meet, so that "off" means the same thing everywhere.
#pragma once

namespace Engine
{
// At or below this level a gain is exactly zero: a volume slider at its bottom is silent, not faint.
inline constexpr float SilentDecibels = -80.0f;

// 0 dB is 1, -6.02 dB is 0.5, -20 dB is 0.1, and SilentDecibels or less is 0. Levels above +20 dB are
// taken as +20 dB, which is more than any setting needs and keeps a typo from deafening anyone.
float DecibelsToLinear(float decibels);

// The inverse, floored at SilentDecibels, so that a gain of 0 reads back as silent.
float LinearToDecibels(float gain);
}
