#pragma once

// Lays out a label's text in its box: wrapping, alignment, line spacing, colour markup (RichText.h) and
// shrink to fit. The result is one quad per visible glyph, in layout units with the origin at the box's
// bottom-left corner and y up, each with its place in the glyph atlas and its colour; the UI turns them
// into vertices.
//
// Lines break at spaces and, in Chinese and Japanese, between any two characters, except before closing
// punctuation (。、！」 and the like) and after opening punctuation. A word too long for a line is
// split between characters, which counts as not fitting. A layout refers to the atlas generation it was
// made in and must be made again once the atlas has started over.

#include "engine/text/FontAsset.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace Engine
{

enum class TextAlign
{
    Left,
    Centre,
    Right,
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom,
};

struct TextSettings
{
    float fontSize = 36;
    // Shrink to fit: the largest size from minFontSize to maxFontSize at which the text fits the box.
    // fontSize is then unused.
    bool autoSize = false;
    float minFontSize = 30;
    float maxFontSize = 72;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wordWrap = true;
    // A multiple of the primary face's own distance between baselines.
    float lineSpacing = 1;
    glm::vec4 colour{1};
};

struct GlyphQuad
{
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    glm::vec4 colour;
};

struct TextLayout
{
    std::vector<GlyphQuad> quads;
    // The width of the widest line and the height of the lines, at the final size.
    glm::vec2 size{0};
    float fontSize = 0;
    int lineCount = 0;
    // The text does not fit its box (at the smallest size, when shrinking), or a glyph is missing.
    bool overflow = false;
    // Characters that no face of the font asset has, each once, in order of appearance.
    std::vector<char32_t> missingGlyphs;
    std::uint64_t atlasGeneration = 0;
};

// Adds the glyphs it needs to the atlas. `box` is the layout rectangle's size.
TextLayout LayOutText(std::string_view text, const FontAsset& font, GlyphAtlas& atlas, glm::vec2 box,
                      const TextSettings& settings);

}
