// Text helpers for names and labels: matching a name against a pattern in one of four ways,
// case-blind containment, splitting camel case into words, capitalising, and reading a number
// the same way whatever the device's language. Texts are UTF-8; case follows Unicode.
#pragma once

#include <string>
#include <string_view>

namespace Marrowkit
{
// How a name is compared with a pattern.
enum class EStringMatchType
{
    Exactly = 0,
    Exactly_IgnoreCase = 1,
    Contains = 2,
    Contains_IgnoreCase = 3,
};

namespace StringExtension
{
// Exactly: the same bytes. Exactly_IgnoreCase: the same letters, case aside. Contains: the pattern
// occurs in the text. Contains_IgnoreCase: the same after both are lower-cased. A value outside the
// four compares exactly.
bool IsMatchWith(std::string_view text, std::string_view comparedString,
                 EStringMatchType matchType = EStringMatchType::Exactly);
bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase);
// "playerHealthBar" reads "Player Health Bar", "HTMLParser" "HTML Parser".
std::string SplitCamelCase(std::string_view camelCaseString);
// The empty text stays empty.
std::string CapitalizeFirstChar(std::string_view input);
// Invariant number format: "1.5e2" is 150 and "1,5" is not a number. White space around the
// number, a sign, a decimal point and an exponent are allowed; anything else reads 0.
float TryParseToFloat(std::string_view text);
}
}
