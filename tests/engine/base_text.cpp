/*
 * Checks UTF-8 decoding, encoding and code point counting on well-formed text and on broken bytes.
 * Counting has to agree with decoding, also where bytes are replaced.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Text.h"

namespace Text = Engine::Text;

namespace
{
TEST(Text, DecodesAndCountsCodePoints)
{
    const std::string mixed = "a\u00e9\u65e5\U0001F6A2"; // 1, 2, 3 and 4 bytes
    EXPECT_EQ(Text::CodePointLength(mixed), 4u);
    EXPECT_EQ(Text::DecodeUtf8(mixed), U"a\u00e9\u65e5\U0001F6A2");
    EXPECT_EQ(Text::EncodeUtf8(Text::DecodeUtf8(mixed)), mixed);
    EXPECT_EQ(Text::CodePointLength(""), 0u);
}

TEST(Text, ReadsEachMalformedByteAsOneReplacement)
{
    struct Case
    {
        std::string Bytes;
        std::u32string Expected;
    };
    // A broken sequence gives up only one byte at a time: after the lone lead byte in the second
    // row, the parenthesis is still read as itself.
    const Case cases[] = {
        {"\xC3", U"\uFFFD"},                               // truncated
        {"\xC3(", U"\uFFFD("},                             // bad continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\x80x", U"\uFFFDx"},                             // stray continuation
    };
    for (const auto& row : cases)
    {
        EXPECT_EQ(Text::DecodeUtf8(row.Bytes), row.Expected);
        EXPECT_EQ(Text::CodePointLength(row.Bytes), row.Expected.size());
    }
    EXPECT_EQ(Text::EncodeUtf8(U"\xD800"), "\uFFFD");
}
}
