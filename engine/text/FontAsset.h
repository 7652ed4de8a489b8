#pragma once

// What a label draws with: a primary face and an ordered list of fallback faces, so that one asset
// covers every language the game ships (for example the condensed Latin face, then a CJK face). Each
// character comes from the first face that has it; the line metrics are the primary face's. A
// character that no face has is reported as missing, and is drawn as the primary face's empty-box
// glyph so that it shows on screen too.

#include "engine/text/Font.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine
{

class FontAsset
{
public:
    struct Glyph
    {
        const Font* font = nullptr;
        std::uint32_t index = 0;
        bool missing = false;
    };

    // The first face is the primary one. Throws std::invalid_argument on an empty list or a null face.
    explicit FontAsset(std::vector<std::shared_ptr<const Font>> faces);

    const Font& Primary() const { return *_faces.front(); }
    std::span<const std::shared_ptr<const Font>> Faces() const { return _faces; }

    Glyph Find(char32_t codePoint) const;

private:
    std::vector<std::shared_ptr<const Font>> _faces;
    mutable std::unordered_map<char32_t, Glyph> _found;
};

}
