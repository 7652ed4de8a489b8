#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <stdexcept>

namespace Engine
{

namespace
{

// Coverage is drawn this many times finer than the field, which puts the outline within a sixth of a
// field pixel. Four times is a little truer and twice as slow, and glyphs are made while a screen opens.
constexpr int Oversample = 3;
// A clear pixel between neighbours, so bilinear sampling at a quad's edge reads nothing of the next.
constexpr int Gutter = 1;

std::uint64_t Key(const Font& font, std::uint32_t glyph)
{
    return font.Id() << 32 | glyph;
}

int FloorDiv(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}
int CeilDiv(int value, int by)
{
    return -FloorDiv(-value, by);
}

}

GlyphAtlas::GlyphAtlas(GlyphAtlasSettings settings) : _settings(settings)
{
    if (settings.width <= 0 || settings.height <= 0 || settings.pixelsPerEm <= 0 || settings.spread <= 0)
        throw std::invalid_argument("A glyph atlas needs a positive size, base size and spread");
    _pixels.assign(std::size_t(settings.width) * settings.height, 0);
}

bool GlyphAtlas::Contains(const Font& font, std::uint32_t glyph) const
{
    return _entries.contains(Key(font, glyph));
}

GlyphAtlas::Entry GlyphAtlas::Glyph(const Font& font, std::uint32_t glyph)
{
    auto found = _entries.find(Key(font, glyph));
    if (found != _entries.end())
        return found->second;

    const int perEm = _settings.pixelsPerEm, spread = _settings.spread;
    Font::Coverage coverage = font.Rasterise(glyph, perEm * Oversample);
    if (coverage.pixels.empty())
        return _entries.emplace(Key(font, glyph), Entry{}).first->second;

    // The cell in field pixels, y up from the baseline, snapped outwards to whole field pixels and
    // widened by the spread so the field fades out before the cell's edge.
    int left = FloorDiv(coverage.left, Oversample) - spread;
    int right = CeilDiv(coverage.left + coverage.width, Oversample) + spread;
    int bottom = FloorDiv(coverage.top - coverage.height, Oversample) - spread;
    int top = CeilDiv(coverage.top, Oversample) + spread;
    int width = right - left, height = top - bottom;

    int fineWidth = width * Oversample, fineHeight = height * Oversample;
    std::vector<std::uint8_t> fine(std::size_t(fineWidth) * fineHeight, 0);
    int offsetX = coverage.left - left * Oversample, offsetY = top * Oversample - coverage.top;
    for (int row = 0; row < coverage.height; ++row)
        std::copy_n(coverage.pixels.begin() + std::ptrdiff_t(row) * coverage.width, coverage.width,
                    fine.begin() + std::ptrdiff_t(row + offsetY) * fineWidth + offsetX);
    std::vector<std::uint8_t> field = MakeDistanceField(fine, fineWidth, fineHeight, Oversample, float(spread));

    if (width + Gutter > _settings.width || height + Gutter > _settings.height)
        throw std::runtime_error(fmt::format("Glyph {} of {} does not fit a {}x{} glyph atlas", glyph, font.Path(),
                                             _settings.width, _settings.height));
    glm::ivec2 corner = Place(width + Gutter, height + Gutter);
    if (corner.x < 0)
    {
        Reset();
        corner = Place(width + Gutter, height + Gutter);
    }
    // The field's rows run from the top; the atlas stores them bottom first so v grows with y.
    for (int row = 0; row < height; ++row)
        std::copy_n(field.begin() + std::ptrdiff_t(row) * width, width,
                    _pixels.begin() + std::ptrdiff_t(corner.y + height - 1 - row) * _settings.width + corner.x);
    ++_version;

    glm::vec2 size(_settings.width, _settings.height);
    Entry entry;
    entry.min = glm::vec2(left, bottom) / float(perEm);
    entry.max = glm::vec2(right, top) / float(perEm);
    entry.uvMin = glm::vec2(corner) / size;
    entry.uvMax = glm::vec2(corner + glm::ivec2(width, height)) / size;
    return _entries.emplace(Key(font, glyph), entry).first->second;
}

glm::ivec2 GlyphAtlas::Place(int width, int height)
{
    // The tightest shelf that takes the block without wasting more than a quarter of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height * 4 <= height * 5 && shelf.used + width <= _settings.width &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best)
    {
        if (_nextShelf + height > _settings.height)
            return {-1, -1};
        _shelves.push_back({_nextShelf, height, 0});
        _nextShelf += height;
        best = &_shelves.back();
    }
    glm::ivec2 corner(best->used, best->y);
    best->used += width;
    return corner;
}

void GlyphAtlas::Reset()
{
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _entries.clear();
    _shelves.clear();
    _nextShelf = 0;
    ++_version;
    ++_generation;
}

}
