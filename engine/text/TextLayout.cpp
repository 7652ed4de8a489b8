#include "engine/text/TextLayout.h"

#include "engine/text/RichText.h"

#include <algorithm>
#include <limits>

namespace Engine
{

namespace
{

// How many halvings shrink to fit tries: the size ends within (max - min) / 2^12 of the largest fit.
constexpr int ShrinkSteps = 12;
// Slack for rounding when comparing a measure with the box, relative to the box.
constexpr float FitSlack = 1e-4f;

struct Item
{
    char32_t codePoint;
    glm::vec4 colour;
    FontAsset::Glyph glyph;
    // Advance in ems, with the kerning towards the next character already added.
    float advance;
    // The kerning part of that, which does not count when the item ends a line.
    float kerning;
};

struct Line
{
    std::size_t begin;
    std::size_t end;
    float width;
};

struct Lines
{
    std::vector<Line> lines;
    float widest = 0;
    // A word had to be split between characters.
    bool split = false;
};

bool IsSpace(char32_t c)
{
    return c == ' ' || c == 0x3000;
}

bool IsCjk(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsClosing(char32_t c)
{
    static constexpr std::u32string_view Closing =
        U"!%),.:;?]}¢°’”‰′″℃、。〉》」』】〕〗〙〟ゝゞぁぃぅぇぉっゃゅょゎゕゖ゛゜ァィゥェォッャュョヮヵヶ・ーヽヾ々〻"
        U"…‥〜～！％），．：；？］｝｡｣､･ｧｨｩｪｫｬｭｮｯｰ";
    return Closing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c)
{
    static constexpr std::u32string_view Opening = U"([{‘“〈《「『【〔〖〘〝（［｛｢";
    return Opening.find(c) != std::u32string_view::npos;
}

// Whether a line may end between these two characters.
bool CanBreakBetween(char32_t before, char32_t after)
{
    if (IsSpace(after))
        return false;
    if (IsSpace(before))
        return true;
    if (!IsCjk(before) && !IsCjk(after))
        return false;
    return !IsClosing(after) && !IsOpening(before);
}

std::vector<Item> MakeItems(const std::vector<StyledChar>& chars, const FontAsset& font)
{
    std::vector<Item> items;
    items.reserve(chars.size());
    for (StyledChar c : chars)
    {
        if (c.codePoint == '\t')
            c.codePoint = ' ';
        else if (c.codePoint < ' ' && c.codePoint != '\n')
            continue;
        FontAsset::Glyph glyph = c.codePoint == '\n' ? FontAsset::Glyph{} : font.Find(c.codePoint);
        float advance = glyph.font ? glyph.font->Advance(glyph.index) : 0;
        items.push_back({c.codePoint, c.colour, glyph, advance, 0});
    }
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
    {
        const FontAsset::Glyph &left = items[i].glyph, &right = items[i + 1].glyph;
        if (left.font && left.font == right.font)
        {
            items[i].kerning = left.font->Kerning(left.index, right.index);
            items[i].advance += items[i].kerning;
        }
    }
    return items;
}

// Breaks the items into lines no wider than `limit` ems where the text allows it.
Lines Break(const std::vector<Item>& items, float limit)
{
    // prefix[i] is the pen position before item i, from the start of the text.
    std::vector<float> prefix(items.size() + 1, 0);
    for (std::size_t i = 0; i < items.size(); ++i)
        prefix[i + 1] = prefix[i] + items[i].advance;
    auto width = [&](std::size_t begin, std::size_t end) {
        while (end > begin && IsSpace(items[end - 1].codePoint))
            --end;
        return end > begin ? prefix[end] - prefix[begin] - items[end - 1].kerning : 0.0f;
    };

    Lines result;
    auto close = [&](std::size_t begin, std::size_t end) {
        float lineWidth = width(begin, end);
        result.lines.push_back({begin, end, lineWidth});
        result.widest = std::max(result.widest, lineWidth);
    };
    if (items.empty())
        return result;

    std::size_t begin = 0, lastBreak = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (items[i].codePoint == '\n')
        {
            close(begin, i);
            begin = lastBreak = i + 1;
            continue;
        }
        if (i > begin && CanBreakBetween(items[i - 1].codePoint, items[i].codePoint))
            lastBreak = i;
        if (i == begin || IsSpace(items[i].codePoint) || width(begin, i + 1) <= limit)
            continue;
        if (lastBreak > begin)
        {
            close(begin, lastBreak);
            begin = lastBreak;
        }
        else
        {
            close(begin, i);
            begin = lastBreak = i;
            result.split = true;
        }
        // The rest of the line may still be too long for the next one; look at it again from its start.
        i = begin - 1;
    }
    close(begin, items.size());
    return result;
}

struct Measure
{
    Lines lines;
    float height;
    bool fits;
};

Measure MeasureAt(const std::vector<Item>& items, const FontAsset& font, glm::vec2 box, const TextSettings& settings,
                  float size)
{
    const Font& primary = font.Primary();
    float limit = settings.wordWrap && size > 0 ? box.x / size : std::numeric_limits<float>::infinity();
    Measure measure{Break(items, limit), 0, false};
    std::size_t count = measure.lines.lines.size();
    if (count > 0)
        measure.height = (float(count - 1) * primary.LineHeight() * settings.lineSpacing + primary.Ascender() -
                          primary.Descender()) *
                         size;
    measure.fits = !measure.lines.split && measure.lines.widest * size <= box.x * (1 + FitSlack) + FitSlack &&
                   measure.height <= box.y * (1 + FitSlack) + FitSlack;
    return measure;
}

void Emit(const std::vector<Item>& items, const FontAsset& font, GlyphAtlas& atlas, glm::vec2 box,
          const TextSettings& settings, float size, const Measure& measure, TextLayout& layout)
{
    const Font& primary = font.Primary();
    float top = settings.verticalAlign == TextVerticalAlign::Top      ? box.y
                : settings.verticalAlign == TextVerticalAlign::Bottom ? measure.height
                                                                      : (box.y + measure.height) / 2;
    float baseline = top - primary.Ascender() * size;
    float step = primary.LineHeight() * settings.lineSpacing * size;

    layout.quads.clear();
    for (const Line& line : measure.lines.lines)
    {
        float lineWidth = line.width * size;
        float x = settings.align == TextAlign::Left    ? 0
                  : settings.align == TextAlign::Right ? box.x - lineWidth
                                                       : (box.x - lineWidth) / 2;
        for (std::size_t i = line.begin; i < line.end; ++i)
        {
            const Item& item = items[i];
            GlyphAtlas::Entry entry = atlas.Glyph(*item.glyph.font, item.glyph.index);
            if (!entry.Blank())
                layout.quads.push_back({glm::vec2(x, baseline) + entry.min * size,
                                        glm::vec2(x, baseline) + entry.max * size, entry.uvMin, entry.uvMax,
                                        item.colour});
            x += item.advance * size;
        }
        baseline -= step;
    }
}

}

TextLayout LayOutText(std::string_view text, const FontAsset& font, GlyphAtlas& atlas, glm::vec2 box,
                      const TextSettings& settings)
{
    std::vector<Item> items = MakeItems(ParseRichText(text, settings.colour), font);

    TextLayout layout;
    for (const Item& item : items)
        if (item.glyph.missing && std::find(layout.missingGlyphs.begin(), layout.missingGlyphs.end(), item.codePoint) ==
                                      layout.missingGlyphs.end())
            layout.missingGlyphs.push_back(item.codePoint);

    float size = settings.fontSize;
    Measure measure = MeasureAt(items, font, box, settings, size);
    if (settings.autoSize)
    {
        float smallest = std::min(settings.minFontSize, settings.maxFontSize);
        float largest = std::max(settings.minFontSize, settings.maxFontSize);
        measure = MeasureAt(items, font, box, settings, largest);
        size = largest;
        if (!measure.fits)
        {
            Measure atSmallest = MeasureAt(items, font, box, settings, smallest);
            size = smallest;
            if (atSmallest.fits)
            {
                // Keep the largest size known to fit; the fit flips only once as the size grows.
                float low = smallest, high = largest;
                for (int step = 0; step < ShrinkSteps; ++step)
                {
                    float middle = (low + high) / 2;
                    Measure tried = MeasureAt(items, font, box, settings, middle);
                    if (tried.fits)
                    {
                        low = middle;
                        atSmallest = std::move(tried);
                    }
                    else
                        high = middle;
                }
                size = low;
            }
            measure = std::move(atSmallest);
        }
    }

    // Adding a glyph may start the atlas over, which makes the quads already made stale: once that
    // happens, lay the text out again in the fresh atlas. If it happens again the text has more
    // glyphs than the atlas holds.
    std::uint64_t generation = atlas.Generation();
    Emit(items, font, atlas, box, settings, size, measure, layout);
    bool atlasFull = false;
    if (atlas.Generation() != generation)
    {
        generation = atlas.Generation();
        Emit(items, font, atlas, box, settings, size, measure, layout);
        atlasFull = atlas.Generation() != generation;
    }

    layout.size = {measure.lines.widest * size, measure.height};
    layout.fontSize = size;
    layout.lineCount = int(measure.lines.lines.size());
    layout.overflow = !measure.fits || !layout.missingGlyphs.empty() || atlasFull;
    layout.atlasGeneration = atlas.Generation();
    return layout;
}

}
