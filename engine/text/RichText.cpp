/*
 * Walks a label's text once and gives each character the colour in force at that point.
 * ParseRichText tries a tag at every '<'; a tag it accepts changes a stack of colours and yields
 * no character, and everything else goes through Decode. ParseTextColour reads the colour inside a
 * tag and can also be called by itself.
 */
#include "engine/text/RichText.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine
{

namespace
{

constexpr char32_t Replacement = 0xFFFD;
// A tag longer than this is taken as text; it keeps a lone '<' from searching a long string.
constexpr std::size_t LongestTag = 32;

struct NamedColour
{
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array NamedColours{
    NamedColour{"black", 0x000000},  NamedColour{"white", 0xFFFFFF},   NamedColour{"red", 0xFF0000},
    NamedColour{"green", 0x00FF00},  NamedColour{"blue", 0x0000FF},    NamedColour{"yellow", 0xFFFF00},
    NamedColour{"cyan", 0x00FFFF},   NamedColour{"magenta", 0xFF00FF}, NamedColour{"orange", 0xFF8000},
    NamedColour{"purple", 0xA020F0}, NamedColour{"grey", 0x808080},    NamedColour{"gray", 0x808080},
    NamedColour{"brown", 0xA52A2A},  NamedColour{"pink", 0xFFC0CB},
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The value of a hex digit in either case, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Decodes one character at `at` and moves past it; a malformed sequence yields U+FFFD and moves one byte.
char32_t Decode(std::string_view text, std::size_t& at)
{
    unsigned char lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the sequence length; 0 marks a byte that cannot start
    // one, such as a stray continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 1)
        return text[at++];
    if (length == 0 || at + length > text.size())
    {
        ++at;
        return Replacement;
    }
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t value = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
        {
            // Moves one byte only, so a valid character right after a broken lead byte is still
            // read.
            ++at;
            return Replacement;
        }
        value = value << 6 | (next & 0x3F);
    }
    // The smallest value each length may hold, indexed by length. Bytes C0 80 decode to 0, below
    // 0x80, so this overlong form is refused.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++at;
        return Replacement;
    }
    at += length;
    return value;
}

}

std::optional<glm::vec4> ParseTextColour(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
    {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8)
            return std::nullopt;
        // Alpha starts at 1 and stays so when only six digits are given.
        std::array<float, 4> channels{0, 0, 0, 1};
        for (std::size_t i = 0; i < text.size(); i += 2)
        {
            int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            channels[i / 2] = float(high * 16 + low) / 255;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    std::string name = Lower(text);
    for (const NamedColour& named : NamedColours)
        if (named.name == name)
            return glm::vec4(float(named.rgb >> 16 & 0xFF) / 255, float(named.rgb >> 8 & 0xFF) / 255,
                             float(named.rgb & 0xFF) / 255, 1);
    return std::nullopt;
}

std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour)
{
    std::vector<StyledChar> result;
    result.reserve(text.size());
    // The bottom entry is the label's own colour and is never popped, so back() is always valid.
    std::vector<glm::vec4> colours{colour};

    // Returns whether the tag starting at `at` was one of ours, and applies it.
    auto applyTag = [&](std::size_t at, std::size_t& end) {
        // A line break or a second '<' before the '>' means this is no tag, so in "a < b <red>"
        // the first '<' stays text.
        std::size_t close = text.find_first_of(">\n<", at + 1);
        if (close == std::string_view::npos || text[close] != '>' || close - at > LongestTag)
            return false;
        std::string_view tag = text.substr(at + 1, close - at - 1);
        std::string lower = Lower(tag);
        std::optional<glm::vec4> pushed;
        if (lower == "/color")
        {
            if (colours.size() > 1)
                colours.pop_back();
        }
        else if (lower.starts_with("color="))
        {
            // A colour that does not parse refuses the whole tag, which then shows as written.
            if (!(pushed = ParseTextColour(tag.substr(6))))
                return false;
        }
        else if (lower.starts_with("#"))
        {
            if (!(pushed = ParseTextColour(tag)))
                return false;
        }
        else
            return false;
        // Alpha is scaled by the label's alpha, not by the enclosing tag's, so nested tags do not
        // fade each other: 0.5 inside 0.5 on an opaque label stays 0.5.
        if (pushed)
            colours.push_back(glm::vec4(pushed->r, pushed->g, pushed->b, pushed->a * colour.a));
        end = close + 1;
        return true;
    };

    std::size_t at = 0;
    while (at < text.size())
    {
        std::size_t end;
        // end is set only when applyTag returns true; otherwise the '<' is decoded as an ordinary
        // character.
        if (text[at] == '<' && applyTag(at, end))
        {
            at = end;
            continue;
        }
        char32_t codePoint = Decode(text, at);
        result.push_back({codePoint, colours.back()});
    }
    return result;
}

}
