// The pictures of the interface by name: where each lies in its texture (usually the one atlas of
// interface art), its size in pixels and, for panels that stretch, the borders that must not. The
// loading screen fills it; images look their sprite up each frame, so a rebuilt atlas shows at once.
#pragma once

#include "engine/core/World.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine
{
// Which cells of a coarse grid over a picture show anything. A cell counts as empty only when every
// texel within reach of a bilinear sample taken inside it is fully transparent, so leaving an empty
// cell undrawn changes no pixel: the atlas stores premultiplied colour, and a texel of alpha 0 adds
// nothing. It holds only for textures read without mipmaps, as the interface atlas is.
struct SpriteCoverage
{
    // Texels along a cell's side; 0 when nothing is known, and everything is drawn.
    int cell = 0;
    int columns = 0;
    int rows = 0;
    // One per cell, row by row from the picture's bottom: 0 empty, 1 showing something, 2 solid,
    // every texel within reach opaque.
    std::vector<std::uint8_t> shown;

    // From straight or premultiplied RGBA rows that run from the top, as a drawn picture's do.
    static SpriteCoverage FromRgba(const std::uint8_t* rgba, int width, int height, int cell = 16);
    bool Known() const { return cell > 0 && columns > 0 && rows > 0; }
    bool Shown(int column, int row) const { return shown[static_cast<std::size_t>(row * columns + column)] != 0; }
    bool Solid(int column, int row) const { return shown[static_cast<std::size_t>(row * columns + column)] == 2; }
};

struct Sprite
{
    std::string name;
    std::uint64_t textureId = 0;
    // The texture coordinates at the picture's bottom-left and top-right corners, whichever way the
    // texture's v runs.
    Vector2 uvMin{0};
    Vector2 uvMax{1};
    Vector2 pixelSize{0};
    // Left, bottom, right and top borders in pixels, for nine-slicing.
    Vector4 border{0};
    // Lets a picture with wide transparent parts (a ring, a frame) skip drawing them.
    SpriteCoverage coverage{};
};

class SpriteRegistry : public WorldSystem
{
public:
    static SpriteRegistry& Current();

    // Replaces a sprite of the same name.
    void Add(Sprite sprite);
    const Sprite* Find(std::string_view name) const;
    std::size_t Count() const { return _sprites.size(); }
    // True the first time a missing name is asked about in this run, so that it is reported once.
    bool FirstMiss(std::string_view name) const;

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> _sprites;
    mutable std::unordered_set<std::string> _missing;
};
}
