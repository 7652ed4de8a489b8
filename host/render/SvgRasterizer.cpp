/*
 * Turns SVG text into a tightly packed RGBA8 image: SDL_image draws it from memory, SDL converts
 * the surface's pixel format, and the rows are copied out. Bad input and failed steps throw. The
 * stream and the first surface are released before the step's result is tested, so those throws
 * leave neither behind.
 */
#include "host/render/SvgRasterizer.h"

#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Host
{
Engine::Image SvgRasterizer::RasterizeSvg(std::string_view svgText, int width, int height)
{
    if (svgText.find("<svg") == std::string_view::npos)
        throw std::runtime_error("The text to draw is not SVG art");
    // Zero passes this check: SDL_image then takes the missing side from the art's own
    // proportions.
    if (width < 0 || height < 0 || width > 8192 || height > 8192)
        throw std::runtime_error(fmt::format("Cannot draw SVG art at {}x{}", width, height));
    SDL_RWops* source = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!source)
        throw std::runtime_error(fmt::format("Cannot read SVG art: {}", SDL_GetError()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!drawn)
        throw std::runtime_error(fmt::format("Cannot draw SVG art: {}", SDL_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba)
        throw std::runtime_error(fmt::format("Cannot convert SVG art to RGBA: {}", SDL_GetError()));
    Engine::Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied singly because a surface's pitch may exceed its width in bytes, while the
    // image has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (image.Empty())
        throw std::runtime_error("The SVG art has no size");
    return image;
}
}
