// A range of floats or of whole numbers, for tuning values that vary between two bounds, and a
// point in it picked by a fraction. The bounds are not checked against each other.
#pragma once

#include <cstdint>

namespace Marrowkit
{
struct RangedFloat
{
    float min = 0;
    float max = 0;

    RangedFloat() = default;
    RangedFloat(float min, float max) : min(min), max(max) {}
};

struct RangedInt
{
    std::int32_t min = 0;
    std::int32_t max = 0;

    RangedInt() = default;
    RangedInt(std::int32_t min, std::int32_t max) : min(min), max(max) {}
};

namespace RangedExtensions
{
// min + (max - min) × t, with t clamped to 0..1.
float LerpFromRange(const RangedFloat& ranged, float t);
float LerpFromRange(const RangedInt& ranged, float t);
float LerpFromRangeUnclamped(const RangedFloat& ranged, float t);
float LerpFromRangeUnclamped(const RangedInt& ranged, float t);
}
}
