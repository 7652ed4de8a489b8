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

namespace Engine
{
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
