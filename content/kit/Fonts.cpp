/*
 * Finds the installed bold faces, pairs them into one font asset per language and gives those to
 * the interface's font library. The assets stay in a system of the current world, which both
 * functions share. Load must run before For, whose fallback is the English entry that Load makes.
 */
#include "content/kit/Fonts.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/text/Font.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/FontLibrary.h"

#include <map>
#include <stdexcept>

namespace Korvane::Content::Fonts
{
namespace
{
struct Loaded : Engine::WorldSystem
{
    // A filled map also marks the work as done, so a second Load in the same world returns at
    // once.
    std::map<std::string, std::shared_ptr<const Engine::FontAsset>> byLanguage;
};

std::shared_ptr<const Engine::Font> Face(const std::string& family, const char* package)
{
    auto file = Engine::Platform::Fonts().Find(family, "Bold");
    if (!file)
        throw std::runtime_error("the font " + family + " Bold is not installed (Debian package " + package + ")");
    // One font file can hold several faces, as a collection does, so the index has to go with the
    // path.
    return std::make_shared<Engine::Font>(file->path, file->faceIndex);
}
}

void Load()
{
    auto& loaded = Engine::World::Current().System<Loaded>();
    if (!loaded.byLanguage.empty())
        return;
    // Every face is looked up before the map gets an entry, so a missing font leaves it empty and
    // Load can be tried again.
    auto latin = Face("Roboto Condensed", "fonts-roboto-unhinted");
    auto japanese = Face("Noto Sans CJK JP", "fonts-noto-cjk");
    auto simplified = Face("Noto Sans CJK SC", "fonts-noto-cjk");
    auto traditional = Face("Noto Sans CJK TC", "fonts-noto-cjk");
    auto make = [](std::vector<std::shared_ptr<const Engine::Font>> faces) {
        return std::make_shared<const Engine::FontAsset>(std::move(faces));
    };
    loaded.byLanguage["en"] = make({latin, japanese});
    loaded.byLanguage["pt"] = loaded.byLanguage["en"];
    loaded.byLanguage["ja"] = make({japanese, latin});
    loaded.byLanguage["zh-Hans"] = make({simplified, latin});
    loaded.byLanguage["zh-Hant"] = make({traditional, latin});
    auto& library = Engine::FontLibrary::Current();
    for (auto& [language, font] : loaded.byLanguage)
        library.SetFont(language, font);
    std::string language = "en";
    if (Engine::Platform::Current().device)
        language = Engine::Platform::Device().SystemLanguage();
    // A system language without an entry, such as "fr", falls back to English.
    library.SetLanguage(loaded.byLanguage.contains(language) ? language : "en");
}

std::shared_ptr<const Engine::FontAsset> For(const std::string& language)
{
    auto& loaded = Engine::World::Current().System<Loaded>();
    auto found = loaded.byLanguage.find(language);
    return found == loaded.byLanguage.end() ? loaded.byLanguage["en"] : found->second;
}
}
