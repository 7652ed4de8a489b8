// A picture the renderer can put on a surface or a UI quad: RGBA8 or single-channel R8 pixels kept on the
// CPU, stored top row first, so texture coordinate v = 0 is the top of the picture. Each texture has an
// identity and a version; the renderer uploads it again whenever the version has moved on, so edit the
// pixels through EditPixels() or call MarkChanged() after.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{
enum class TextureFormat
{
    Rgba8,
    R8,
};

class Texture
{
public:
    Texture(TextureFormat format, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    TextureFormat Format() const { return _format; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int BytesPerPixel() const { return _format == TextureFormat::Rgba8 ? 4 : 1; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Hands out the pixels for writing and counts that as a change.
    std::vector<std::uint8_t>& EditPixels();
    // Keeps the old rows at the top, clears the new area and counts as a change.
    void Resize(int width, int height);
    void MarkChanged() { ++_version; }

    bool smooth = true;   // linear filtering; false for crisp pixel art
    bool repeat = false;  // wrap coordinates instead of clamping them
    bool mipmaps = false; // for textures seen small and far away

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    TextureFormat _format;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};
}
