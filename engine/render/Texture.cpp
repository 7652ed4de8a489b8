/*
 * Owns a zero-filled pixel buffer, with an id fixed at construction and a version that rises with
 * each announced change.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace Engine
{
namespace
{
std::uint64_t NextTextureId()
{
    // Atomic, so textures made on different threads still get distinct ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}

Texture::Texture(TextureFormat format, int width, int height)
    : _id(NextTextureId()), _format(format), _width(width), _height(height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs a positive size");
    _pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
}

std::vector<std::uint8_t>& Texture::EditPixels()
{
    // Counted before the caller writes, so later writes through a kept reference need
    // MarkChanged().
    ++_version;
    return _pixels;
}

void Texture::Resize(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("A texture needs a positive size");
    // Copied row by row because a new width moves each row: going from 2 to 4 RGBA pixels wide,
    // row 1 moves from byte 8 to byte 16.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0);
    int rows = std::min(height, _height);
    std::size_t rowBytes = static_cast<std::size_t>(std::min(width, _width)) * BytesPerPixel();
    for (int y = 0; y < rows; ++y)
        std::copy_n(_pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width * BytesPerPixel(), rowBytes,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * BytesPerPixel());
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    ++_version;
}
}
