#pragma once

// The colour markup that labels read, turned into characters that each carry a colour:
//   <color=#rrggbb> <color=#rrggbbaa> <color=red> ... </color>, and the short form <#rrggbb>.
// Tags nest; one left open colours the rest of the text, and a stray closing tag does nothing. A tag
// replaces the red, green and blue of the label's colour and scales its alpha, so fading a label fades
// its coloured words with it. Anything in angle brackets that is not one of these tags is text.
//
// Bytes that are not valid UTF-8 become U+FFFD, so broken text shows as a visible mark.

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

struct StyledChar
{
    char32_t codePoint;
    glm::vec4 colour;
};

std::vector<StyledChar> ParseRichText(std::string_view text, glm::vec4 colour);

// "#rrggbb", "#rrggbbaa" or one of the named colours (black, white, red, green, blue, yellow, cyan,
// magenta, orange, purple, grey or gray, brown, pink), in any letter case.
std::optional<glm::vec4> ParseTextColour(std::string_view text);

}
