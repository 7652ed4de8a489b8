/*
 * Maps a character to a face and glyph index by asking the faces in order, and remembers each
 * answer, misses included, so that a character is searched for once.
 */
#include "engine/text/FontAsset.h"

#include <stdexcept>

namespace Engine
{

FontAsset::FontAsset(std::vector<std::shared_ptr<const Font>> faces) : _faces(std::move(faces))
{
    if (_faces.empty())
        throw std::invalid_argument("A font asset needs at least one face");
    for (const auto& face : _faces)
        if (!face)
            throw std::invalid_argument("A font asset was given a null face");
}

FontAsset::Glyph FontAsset::Find(char32_t codePoint) const
{
    auto found = _found.find(codePoint);
    if (found != _found.end())
        return found->second;
    // Index 0 does not count as a hit, so this default stands unless some face returns a non-zero
    // index.
    Glyph glyph{_faces.front().get(), 0, true};
    for (const auto& face : _faces)
        if (std::uint32_t index = face->GlyphIndex(codePoint))
        {
            glyph = {face.get(), index, false};
            break;
        }
    _found.emplace(codePoint, glyph);
    return glyph;
}

}
