/*
 * Keeps one font per language for the current world and picks a substitute when a language has
 * none.
 */
#include "engine/ui/FontLibrary.h"

namespace Engine
{
FontLibrary& FontLibrary::Current()
{
    return World::Current().System<FontLibrary>();
}

void FontLibrary::SetFont(const std::string& language, std::shared_ptr<const FontAsset> font)
{
    _fonts[language] = std::move(font);
}

std::shared_ptr<const FontAsset> FontLibrary::FontFor(const std::string& language) const
{
    // A null entry counts as missing: asking for "fr" with only "en" set gives the "en" font.
    for (auto& wanted : {language, std::string("en")})
        if (auto found = _fonts.find(wanted); found != _fonts.end() && found->second)
            return found->second;
    for (auto& [name, font] : _fonts)
        if (font)
            return font;
    return nullptr;
}
}
