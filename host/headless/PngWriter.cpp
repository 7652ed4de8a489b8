/*
 * Checks the pixel buffer, lends it to SDL as a surface, encodes that into a temporary file and
 * renames the result to the requested path. An encoding failure leaves whatever was at that path
 * as it was.
 */
#include "host/headless/PngWriter.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace Host
{
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The cast makes the product std::size_t, so a large picture does not overflow int. Surplus
    // bytes are ignored: 2 by 2 needs 16.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        throw std::runtime_error(fmt::format("No picture to write to '{}'", path.string()));
    // SDL only reads the pixels; the surface wraps them without a copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(fmt::format("Cannot wrap a {}x{} picture: {}", width, height, SDL_GetError()));
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int result = IMG_SavePNG(surface, temporary.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
    {
        // With an error code, a failed removal cannot throw in place of the message below.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(fmt::format("Cannot write '{}': {}", path.string(), SDL_GetError()));
    }
    std::filesystem::rename(temporary, path);
}
}
