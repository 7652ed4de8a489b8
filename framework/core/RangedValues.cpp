/*
 * Turns a fraction into a point between two bounds; whole-number bounds become floats first, so
 * the result can fall between whole numbers.
 */
#include "framework/core/RangedValues.h"

#include "engine/base/Mathf.h"

namespace Marrowkit::RangedExtensions
{
float LerpFromRange(const RangedFloat& ranged, float t)
{
    return Engine::Mathf::Lerp(ranged.min, ranged.max, t);
}

float LerpFromRange(const RangedInt& ranged, float t)
{
    return Engine::Mathf::Lerp(static_cast<float>(ranged.min), static_cast<float>(ranged.max), t);
}

float LerpFromRangeUnclamped(const RangedFloat& ranged, float t)
{
    // For the range 10 to 20, t = 1.5 gives 25, where LerpFromRange stops at 20.
    return Engine::Mathf::LerpUnclamped(ranged.min, ranged.max, t);
}

float LerpFromRangeUnclamped(const RangedInt& ranged, float t)
{
    return Engine::Mathf::LerpUnclamped(static_cast<float>(ranged.min), static_cast<float>(ranged.max), t);
}
}
