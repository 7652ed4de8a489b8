// The font assets of the game's languages and the one glyph atlas that all labels draw from. A label
// without a font of its own uses the font of the current language, so switching the language
// switches every label at once (the Chinese and Japanese faces differ in many characters).
#pragma once

#include "engine/core/World.h"
#include "engine/text/FontAsset.h"
#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine
{
class FontLibrary : public WorldSystem
{
public:
    static FontLibrary& Current();

    void SetFont(const std::string& language, std::shared_ptr<const FontAsset> font);
    // The language's font, else English's, else any; null while there is none.
    std::shared_ptr<const FontAsset> FontFor(const std::string& language) const;
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }

    GlyphAtlas& Atlas() { return _atlas; }
    // The texture the renderer made of the atlas, which glyph batches name.
    std::uint64_t AtlasTextureId() const { return _atlasTextureId; }
    void SetAtlasTextureId(std::uint64_t id) { _atlasTextureId = id; }

private:
    std::map<std::string, std::shared_ptr<const FontAsset>> _fonts;
    std::string _language = "en";
    GlyphAtlas _atlas;
    std::uint64_t _atlasTextureId = 0;
};
}
