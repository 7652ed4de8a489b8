#pragma once

// Signed distance fields for text. A glyph's coverage is drawn at several times the field's resolution,
// then each field pixel stores how far its centre lies from the outline: 0.5 on the outline, rising
// inside and falling outside, reaching 1 and 0 at `spread` field pixels. Sampled with bilinear
// filtering, that keeps edges sharp at any scale and lets a shader draw outlines and shadows by
// choosing other thresholds.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

// Coverage values from 128 up count as inside. width and height must be multiples of `oversample`;
// the field is (width / oversample) × (height / oversample), rows in the same order as the coverage.
std::vector<std::uint8_t> MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height,
                                            int oversample, float spread);

// The distance from the outline, in field pixels (positive inside), that a field value stands for.
inline float FieldDistance(float value, float spread)
{
    return (value - 0.5f) * 2 * spread;
}

}
