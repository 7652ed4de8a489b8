// Small helpers for the UTF-8 text that the game shows. Labels, names and formatted numbers are UTF-8
// throughout; widths and lengths that a player would count are counted in code points, not bytes.
// Malformed bytes never throw: each one reads as U+FFFD, so a broken name still lays out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Text
{
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes the code point that starts at `position` and moves `position` past it. Overlong forms,
// surrogates and values above U+10FFFF are malformed and consume one byte.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& position)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(position);
    if (lead < 0x80)
    {
        ++position;
        return lead;
    }
    int length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    if (length == 0 || position + length > text.size())
    {
        ++position;
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i)
    {
        const unsigned char next = byte(position + i);
        if ((next & 0xC0) != 0x80)
        {
            ++position;
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        ++position;
        return ReplacementCharacter;
    }
    position += length;
    return codePoint;
}

// Appends one code point; a surrogate or a value past U+10FFFF is written as U+FFFD.
inline void AppendUtf8(std::string& out, char32_t codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = ReplacementCharacter;
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The length that alignment and text limits count: code points, each malformed byte being one.
constexpr std::size_t CodePointLength(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        DecodeUtf8(text, position);
    return count;
}

inline std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t position = 0; position < text.size();)
        out += DecodeUtf8(text, position);
    return out;
}

inline std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string out;
    for (char32_t codePoint : codePoints)
        AppendUtf8(out, codePoint);
    return out;
}
}
