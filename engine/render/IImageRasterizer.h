// Turns vector art into pixels. The engine keeps its icons and panels as SVG text and asks the host to
// draw them at the size the screen needs; the host has the library that can.
#pragma once

#include <string_view>

#include "engine/render/Image.h"

namespace Engine
{
class IImageRasterizer
{
public:
    virtual ~IImageRasterizer() = default;
    // Draws the SVG into a width x height picture, stretched to fill it. A width or height of 0 follows
    // the art's own proportions from the other; both 0 gives the art's own size. Throws
    // std::runtime_error when the text is not drawable art. May be called from several threads at once.
    virtual Image RasterizeSvg(std::string_view svgText, int width, int height) = 0;
};
}
