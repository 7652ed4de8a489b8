#pragma once

// One face of a font file (TrueType, OpenType or a collection with a face index), read through FreeType.
// Everything it measures is in ems, so one Font serves every size; the glyph atlas asks it for coverage
// bitmaps at its one base size. The host resolves a family to a path; the Font only opens what it is given.
//
// Fonts are used from the main thread only: the caches and the FreeType face are not locked.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Font
{
public:
    // An 8-bit coverage bitmap, rows from the top. left/top place its top-left corner relative to the
    // pen on the baseline, in pixels, y up (top is the height of the first row above the baseline).
    struct Coverage
    {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> pixels;
    };

    // Throws std::runtime_error naming the file when it cannot be opened or holds no such scalable face.
    explicit Font(std::string path, int faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    int FaceIndex() const { return _faceIndex; }
    std::string FamilyName() const;

    // Unique within the process, so caches can key on it without fearing a reused address.
    std::uint64_t Id() const { return _id; }

    // 0 (the face's "no such glyph" slot) when the face lacks the character.
    std::uint32_t GlyphIndex(char32_t codePoint) const;

    // Horizontal metrics in ems. Descender is negative; LineHeight is the face's baseline-to-baseline
    // distance.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;
    float Advance(std::uint32_t glyph) const;
    // The adjustment to add to the advance of `left` when `right` follows it: negative pulls together.
    float Kerning(std::uint32_t left, std::uint32_t right) const;

    // Unhinted coverage of one glyph at the given size; an empty bitmap for blank glyphs like the space.
    Coverage Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Face;

    std::string _path;
    int _faceIndex;
    std::uint64_t _id;
    std::unique_ptr<Face> _face;
};

}
