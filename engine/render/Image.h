// A plain RGBA8 picture in memory, top row first, with straight (not premultiplied) alpha: what the
// SVG rasteriser hands back and what the UI atlas packs.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // Width * Height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
};
}
