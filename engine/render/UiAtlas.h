// One texture holding all the UI's art, so a whole screen draws in a few batches. Pictures are packed in
// shelves left to right, top to bottom, with their edge pixels repeated into a margin so that filtering
// never pulls in a neighbour. The atlas stores premultiplied alpha, which the UI shader expects. It grows
// downwards when full, which changes every texture coordinate: ask for Uv() after packing, not before.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine
{
struct UiAtlasEntry
{
    int x = 0; // top-left pixel of the picture itself, margin excluded
    int y = 0;
    int width = 0;
    int height = 0;
};

class UiAtlas
{
public:
    explicit UiAtlas(int width = 2048, int maxHeight = 4096, int margin = 2);

    // Packs the picture under a name; a name packed before is replaced in place when the size matches,
    // else packed anew. Throws std::runtime_error when it cannot fit even at the largest height.
    const UiAtlasEntry& Add(const std::string& name, const Image& image);
    // Packs many pictures at once, in their order, growing the texture once.
    void Add(const std::vector<std::pair<std::string, Image>>& pictures);
    const UiAtlasEntry* Find(const std::string& name) const;
    // (u0, v0, u1, v1), v0 at the top of the picture, for the atlas at its current size.
    glm::vec4 Uv(const UiAtlasEntry& entry) const;

    const std::shared_ptr<Engine::Texture>& Texture() const { return _texture; }

private:
    struct Shelf
    {
        int y, height, nextX;
    };

    // Where a picture goes: its old place when the name and size match, else a new one, for which
    // the texture may still have to Grow().
    UiAtlasEntry Reserve(const std::string& name, const Image& image);
    UiAtlasEntry Place(int width, int height);
    void Grow();
    void Blit(const UiAtlasEntry& entry, const Image& image);

    int _maxHeight;
    int _margin;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::string, UiAtlasEntry> _entries;
    std::shared_ptr<Engine::Texture> _texture;
};
}
