/*
 * Formats a colour as text through Byte, and swaps alpha without touching the other channels.
 */
#include "framework/core/ColorExtension.h"

#include "engine/base/Mathf.h"

#include <fmt/format.h>

namespace Marrowkit::ColorExtension
{
namespace
{
int Byte(float channel)
{
    // Without the clamp, 1.0625 would give 271, which prints as three digits, 10F.
    return Engine::Mathf::RoundToInt(Engine::Mathf::Clamp01(channel) * 255.0f);
}
}

std::string ToHtmlStringRGB(Engine::Color color)
{
    return fmt::format("{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

Engine::Color WithAlpha(Engine::Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}
}
