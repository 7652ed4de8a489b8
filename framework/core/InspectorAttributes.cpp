/*
 * Upper-cases compare values with ICU's root locale, so the machine's language cannot change the
 * result.
 */
#include "framework/core/InspectorAttributes.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Marrowkit
{
std::string ConditionalFieldAttribute::Upper(std::string text)
{
    auto unicode = icu::UnicodeString::fromUTF8(text);
    unicode.toUpper(icu::Locale::getRoot());
    std::string upper;
    unicode.toUTF8String(upper);
    return upper;
}
}
