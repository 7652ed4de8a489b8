#pragma once

// The one texture that all text draws from: a single-channel 8-bit image of signed distance fields,
// one per glyph, made the first time a glyph is asked for and kept from then on. Every glyph is made at
// one base size and the field lets the shader draw it sharp from small labels to large titles, with a
// dark outline and a soft shadow (assets/shaders/text_sdf.glsl holds the fragment code).
//
// A field value of 0.5 lies on the outline; the distance in base-size pixels is (value - 0.5) * 2 *
// Spread(), positive inside. Row 0 of Pixels() is v = 0 and glyphs are stored with v growing upwards,
// like layout's y, so the image uploads as it is.
//
// When a glyph no longer fits, the atlas starts again empty and bumps Generation(): every layout made
// for an earlier generation holds stale texture coordinates and must be laid out again. Version()
// bumps whenever pixels change, so the renderer knows when to upload.

#include "engine/text/Font.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine
{

struct GlyphAtlasSettings
{
    int width = 2048;
    int height = 2048;
    // The size in pixels of one em of the stored glyphs.
    int pixelsPerEm = 64;
    // How far, in those pixels, the field reaches either side of the outline. Outline width, shadow
    // offset and shadow softness together must stay within it.
    int spread = 12;
};

class GlyphAtlas
{
public:
    struct Entry
    {
        // The quad to draw, relative to the pen on the baseline, in ems, y up; the field's margin is
        // included. A blank glyph such as a space has an empty quad and nothing in the texture.
        glm::vec2 min{0};
        glm::vec2 max{0};
        glm::vec2 uvMin{0};
        glm::vec2 uvMax{0};

        bool Blank() const { return min == max; }
    };

    explicit GlyphAtlas(GlyphAtlasSettings settings = {});

    // Makes the glyph's field on first use. Throws std::runtime_error when the glyph is too large for
    // an empty atlas, or the font cannot draw it.
    Entry Glyph(const Font& font, std::uint32_t glyph);
    bool Contains(const Font& font, std::uint32_t glyph) const;
    std::size_t GlyphCount() const { return _entries.size(); }

    int Width() const { return _settings.width; }
    int Height() const { return _settings.height; }
    int PixelsPerEm() const { return _settings.pixelsPerEm; }
    int Spread() const { return _settings.spread; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    std::uint64_t Version() const { return _version; }
    std::uint64_t Generation() const { return _generation; }

private:
    struct Shelf
    {
        int y;
        int height;
        int used;
    };

    // The bottom-left corner of a free block, or {-1, -1} when none is left.
    glm::ivec2 Place(int width, int height);
    void Reset();

    GlyphAtlasSettings _settings;
    std::vector<std::uint8_t> _pixels;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Shelf> _shelves;
    int _nextShelf = 0;
    std::uint64_t _version = 1;
    std::uint64_t _generation = 1;
};

}
