// A colour as the six hexadecimal digits of a colour tag (red, green, blue; no alpha, no '#'), and
// the same colour with another alpha.
#pragma once

#include "engine/ui/Color.h"

#include <string>

namespace Marrowkit::ColorExtension
{
// Each channel is clamped to 0..1 and rounded to 0..255 first: (1, 0, 0) reads "FF0000".
std::string ToHtmlStringRGB(Engine::Color color);
Engine::Color WithAlpha(Engine::Color color, float alpha);
}
