// The interface's art, made ready behind the loading screen: every SVG under assets/ui drawn once
// at its size and packed into one atlas, each registered as a sprite by its file name. The
// rounded shapes are nine-sliced.
#pragma once

#include <string>

namespace Korvane::Content::Art
{
// Draws and packs the art for this run; a missing or broken file is an error that names it.
void Load();

// Sprite names.
inline constexpr const char* Rounded = "rounded";
inline constexpr const char* Rim = "rim";
inline constexpr const char* Shadow = "shadow";
inline constexpr const char* Gloss = "gloss";
inline constexpr const char* Panel = "panel";
inline constexpr const char* Circle = "circle";
inline constexpr const char* Ring = "ring";
}
