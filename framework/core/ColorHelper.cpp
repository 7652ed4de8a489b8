/*
 * Serves colours from a fixed table and computes new ones from their channels, holding no state of
 * its own besides that constant table. Index lookups pass through TryGetColorAt, which does the
 * range check, and the lighter and darker steps share one offset function. Colorize picks an end
 * colour by mode, going through RGBToHSV and back for Tint, then moves the original towards it.
 */
#include "framework/core/ColorHelper.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Marrowkit::ColorHelper
{
namespace
{
#define MARROWKIT_COLOR_ENTRY(name, red, green, blue) name,
// Filled from the constants the header declares, so a name and its table slot cannot disagree.
constexpr std::array<Engine::Color, ColorCount> Table{MARROWKIT_NAMED_COLORS(MARROWKIT_COLOR_ENTRY)};
#undef MARROWKIT_COLOR_ENTRY

Engine::Vector3 HueOf(int offset, float dominant, float first, float second)
{
    // Black has no hue, and stopping here avoids a division by zero below.
    if (dominant == 0)
        return Engine::Vector3(0);
    float smallest = std::min(first, second);
    float range = dominant - smallest;
    float saturation = 0;
    float hue = 0;
    if (range != 0)
    {
        saturation = range / dominant;
        // The offset (0, 2 or 4) is the dominant channel's place on a circle of six parts, and the
        // fraction, from -1 to 1, leans towards a neighbour. Orange (1, 0.647, 0) gives 0 + 0.647,
        // which is 0.108 after the division by 6.
        hue = static_cast<float>(offset) + (first - second) / range;
    }
    else
        hue = static_cast<float>(offset) + (first - second);
    hue /= 6;
    // Reds that lean towards blue come out negative: Magenta gives -1/6 and wraps to 5/6.
    if (hue < 0)
        hue += 1;
    return {hue, saturation, dominant};
}
}

Engine::Color GetColorAt(int index)
{
    Engine::Color color;
    TryGetColorAt(index, color);
    return color;
}

bool TryGetColorAt(int index, Engine::Color& color)
{
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= ColorCount)
    {
        color = White;
        return false;
    }
    color = Table[static_cast<std::size_t>(index)];
    return true;
}

Engine::Color RandomColor()
{
    return GetColorAt(Engine::Rng().Range(0, ColorCount));
}

Engine::Color GetRandomColor(Engine::Color, Engine::Color min, Engine::Color max)
{
    auto& rng = Engine::Rng();
    // The order of the four draws decides which colour a given generator state yields.
    float red = rng.Range(min.r, max.r);
    float green = rng.Range(min.g, max.g);
    float blue = rng.Range(min.b, max.b);
    float alpha = rng.Range(min.a, max.a);
    return {red, green, blue, alpha};
}

Engine::Color GetLighterColor(Engine::Color color)
{
    return GetColorWithBrightnessOffset(color, LIGHT_OFFSET);
}

Engine::Color GetDarkerColor(Engine::Color color)
{
    return GetColorWithBrightnessOffset(color, -LIGHT_OFFSET);
}

Engine::Color GetColorWithBrightnessOffset(Engine::Color color, float offset)
{
    return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

Engine::Vector3 RGBToHSV(Engine::Color color)
{
    // Blue must beat both others, so ties fall to green or red: Cyan is worked out from green and
    // still gets hue 3/6.
    if (color.b > color.g && color.b > color.r)
        return HueOf(4, color.b, color.r, color.g);
    if (color.g > color.r)
        return HueOf(2, color.g, color.b, color.r);
    return HueOf(0, color.r, color.g, color.b);
}

Engine::Color HSVToRGB(float hue, float saturation, float value)
{
    if (saturation == 0)
        return {value, value, value, 1};
    if (value == 0)
        return {0, 0, 0, 1};
    float scaled = hue * 6;
    float sector = std::floor(scaled);
    // How far into the sector the hue lies: one channel rises or falls with it while the other two
    // stay at value and low.
    float within = scaled - sector;
    float low = value * (1 - saturation);
    float falling = value * (1 - saturation * within);
    float rising = value * (1 - saturation * (1 - within));
    // Hues of exactly 1 (or a rounding below 0) land on the neighbouring sector's formula.
    switch (static_cast<int>(sector))
    {
    case -1:
    case 5:
        return {value, low, falling, 1};
    case 0:
    case 6:
        return {value, rising, low, 1};
    case 1:
        return {falling, value, low, 1};
    case 2:
        return {low, value, rising, 1};
    case 3:
        return {low, falling, value, 1};
    default:
        return {rising, low, value, 1};
    }
}

Engine::Color Colorize(Engine::Color originalColor, Engine::Color targetColor, ColoringMode coloringMode,
                       float lerpAmount)
{
    Engine::Color made;
    switch (coloringMode)
    {
    case ColoringMode::Tint: {
        auto source = RGBToHSV(originalColor);
        auto target = RGBToHSV(targetColor);
        made = HSVToRGB(target.x, target.y, source.z * target.z);
        made.a = originalColor.a * targetColor.a;
        break;
    }
    case ColoringMode::Multiply:
        made = originalColor * targetColor;
        break;
    case ColoringMode::Replace:
        made = targetColor;
        break;
    case ColoringMode::ReplaceKeepAlpha:
        made = {targetColor.r, targetColor.g, targetColor.b, originalColor.a};
        break;
    case ColoringMode::Add:
        made = originalColor + targetColor;
        break;
    default:
        made = White;
        break;
    }
    float t = Engine::Mathf::Clamp01(lerpAmount);
    return originalColor + (made - originalColor) * t;
}
}
