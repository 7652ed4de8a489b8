// Draws SVG art into RGBA pixels with SDL_image, for the UI atlas. It handles gradients and strokes, but
// neither text nor filters: art that needs those must be drawn as outlines.
#pragma once

#include "engine/render/IImageRasterizer.h"

namespace Host
{
class SvgRasterizer : public Engine::IImageRasterizer
{
public:
    Engine::Image RasterizeSvg(std::string_view svgText, int width, int height) override;
};
}
