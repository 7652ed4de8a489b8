/*
 * Opens one FreeType face and answers metric, kerning and bitmap queries from it. The constructor
 * insists on outlines, a Unicode character map and a non-zero em size, so the other methods rely
 * on them without checking. Metrics are read in unscaled font units and divided by the units per
 * em, which keeps them independent of the pixel size that Rasterise sets on the same face.
 * Advances and kerning pairs are cached on first use for the life of the font.
 */
#include "engine/text/Font.h"

#include "engine/text/KerningTable.h"

#include <atomic>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Engine
{

namespace
{

// Ids only need to differ between fonts alive at the same time, so the counter never goes back.
std::atomic<std::uint64_t> nextFontId{1};

}

// Owns the FreeType handles and the caches. Both handles start null, so the destructor can also
// release what a constructor that threw halfway had opened.
struct Font::Face
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float unitsPerEm = 1;
    KerningTable kerning;
    mutable std::unordered_map<std::uint32_t, float> advances;
    mutable std::unordered_map<std::uint64_t, float> pairs;

    ~Face()
    {
        // The face belongs to the library, so it must be released first.
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

Font::Font(std::string path, int faceIndex)
    : _path(std::move(path)), _faceIndex(faceIndex), _id(nextFontId++), _face(std::make_unique<Face>())
{
    auto fail = [&](std::string_view why) {
        return std::runtime_error(fmt::format("Cannot load font {} (face {}): {}", _path, _faceIndex, why));
    };
    if (FT_Init_FreeType(&_face->library))
        throw fail("FreeType did not start");
    // FreeType takes a negative index as a query about the file rather than a face to open, so it
    // is refused beforehand.
    if (faceIndex < 0)
        throw fail("no such face");
    if (FT_Error error = FT_New_Face(_face->library, _path.c_str(), faceIndex, &_face->face))
    {
        _face->face = nullptr;
        // FreeType returns null here when it was built without error strings; the error number is
        // shown instead.
        const char* text = FT_Error_String(error);
        throw fail(text ? text : fmt::format("FreeType error {}", error));
    }
    FT_Face face = _face->face;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw fail("the face has no outlines");
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE))
        throw fail("the face has no Unicode character map");
    _face->unitsPerEm = float(face->units_per_EM);

    FT_ULong length = 0;
    // The first call passes no buffer and only asks for the table's length; the second fills a
    // buffer of that size. Without a GPOS table the kerning stays empty and Kerning turns to the
    // pairs FreeType reads itself.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0)
    {
        std::vector<std::uint8_t> table(length);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) == 0)
            _face->kerning = KerningTable(std::move(table));
    }
}

Font::~Font() = default;

std::string Font::FamilyName() const
{
    return _face->face->family_name ? _face->face->family_name : "";
}

std::uint32_t Font::GlyphIndex(char32_t codePoint) const
{
    return FT_Get_Char_Index(_face->face, FT_ULong(codePoint));
}

float Font::Ascender() const
{
    return float(_face->face->ascender) / _face->unitsPerEm;
}
float Font::Descender() const
{
    return float(_face->face->descender) / _face->unitsPerEm;
}
float Font::LineHeight() const
{
    return float(_face->face->height) / _face->unitsPerEm;
}

float Font::Advance(std::uint32_t glyph) const
{
    auto found = _face->advances.find(glyph);
    if (found != _face->advances.end())
        return found->second;
    FT_Fixed advance = 0;
    if (FT_Get_Advance(_face->face, glyph, FT_LOAD_NO_SCALE, &advance))
        advance = 0;
    // With 2048 units per em, an advance of 1024 becomes 0.5. A failed lookup is cached as 0 too,
    // so it is not tried again.
    float ems = float(advance) / _face->unitsPerEm;
    _face->advances.emplace(glyph, ems);
    return ems;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const
{
    std::uint64_t key = std::uint64_t(left) << 32 | right;
    auto found = _face->pairs.find(key);
    if (found != _face->pairs.end())
        return found->second;
    int units = 0;
    if (!_face->kerning.Empty())
    {
        // GPOS glyph ids have 16 bits. The cast would cut a larger id down to another glyph's, so
        // such pairs get 0.
        if (left <= 0xFFFF && right <= 0xFFFF)
            units = _face->kerning.Adjustment(std::uint16_t(left), std::uint16_t(right));
    }
    else if (FT_HAS_KERNING(_face->face))
    {
        FT_Vector delta{};
        if (FT_Get_Kerning(_face->face, left, right, FT_KERNING_UNSCALED, &delta) == 0)
            units = int(delta.x);
    }
    float ems = float(units) / _face->unitsPerEm;
    _face->pairs.emplace(key, ems);
    return ems;
}

Font::Coverage Font::Rasterise(std::uint32_t glyph, int pixelsPerEm) const
{
    FT_Face face = _face->face;
    auto fail = [&](FT_Error error) {
        const char* text = FT_Error_String(error);
        return std::runtime_error(fmt::format("Cannot draw glyph {} of font {} (face {}): {}", glyph, _path, _faceIndex,
                                              text ? text : fmt::format("FreeType error {}", error)));
    };
    // A width of 0 means the same as the height. The size must be set before the glyph is loaded,
    // since loading scales the outline to it.
    if (FT_Error error = FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelsPerEm)))
        throw fail(error);
    // Unhinted: the bitmap becomes a distance field that is drawn at every size, so it must keep the
    // true outline rather than one snapped to this size's pixel grid.
    if (FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        throw fail(error);
    if (FT_Error error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
        throw fail(error);

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return coverage;
    coverage.width = int(bitmap.width);
    coverage.height = int(bitmap.rows);
    coverage.left = face->glyph->bitmap_left;
    coverage.top = face->glyph->bitmap_top;
    coverage.pixels.resize(std::size_t(coverage.width) * coverage.height);
    for (int row = 0; row < coverage.height; ++row)
    {
        // A negative pitch means the rows are stored from the bottom up.
        const unsigned char* source = bitmap.pitch >= 0
                                          ? bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch
                                          : bitmap.buffer + std::ptrdiff_t(coverage.height - 1 - row) * -bitmap.pitch;
        // Copies only the visible width, since a source row may carry padding. The pixels must be
        // copied out because the next glyph loaded reuses the face's bitmap.
        std::memcpy(coverage.pixels.data() + std::size_t(row) * coverage.width, source, coverage.width);
    }
    return coverage;
}

}
