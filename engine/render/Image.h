// A plain RGBA8 picture in memory, top row first, with straight (not premultiplied) alpha: what the
// SVG rasteriser hands back and what the UI atlas packs.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{
struct Image
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; // Width * Height * 4 bytes

    bool Empty() const { return Width <= 0 || Height <= 0; }
};
}
