/*
 * Converts at 20 dB per factor of ten, with limits at both ends.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace Engine
{
namespace
{
constexpr float LoudestDecibels = 20.0f;
}

float DecibelsToLinear(float decibels)
{
    if (!(decibels > SilentDecibels)) // also catches NaN
        return 0.0f;
    return std::pow(10.0f, std::min(decibels, LoudestDecibels) / 20.0f);
}

float LinearToDecibels(float gain)
{
    // Catches zero, negatives and NaN before the logarithm sees them.
    if (!(gain > 0.0f))
        return SilentDecibels;
    return std::max(SilentDecibels, 20.0f * std::log10(gain));
}
}
