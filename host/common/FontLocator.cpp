/*
 * Asks Fontconfig for the closest font, then accepts it only if one of its family names equals the
 * requested one, case included. The style only steers the match and is not compared afterwards.
 */
#include "host/common/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace Host
{
std::optional<Engine::FontFile> FontLocator::Find(const std::string& family, const std::string& style)
{
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;
    std::optional<Engine::FontFile> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    bool sameFamily = false;
    // A font can carry several family names, for instance in different languages, so the loop
    // tries each until Fontconfig reports no further one.
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &matchedFamily) == FcResultMatch; ++n)
        sameFamily |= std::strcmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0;
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = Engine::FontFile{reinterpret_cast<const char*>(file), index};
    }
    // The family and file strings belong to the match, so it is destroyed only after their last
    // use.
    FcPatternDestroy(match);
    return found;
}
}
