/*
 * Reads the settings table on first use and returns the cached copy afterwards. The cache is a
 * system of the current World, so a new World reads the file again.
 */
#include "content/Settings.h"

#include "engine/core/World.h"
#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Korvane::Content
{
namespace
{
struct Loaded : Engine::WorldSystem
{
    bool ready = false;
    Settings settings;
};
}

const Settings& Settings::Load()
{
    auto& loaded = Engine::World::Current().System<Loaded>();
    if (loaded.ready)
        return loaded.settings;
    auto json = nlohmann::json::parse(Engine::Assets::ReadText("tables/settings.json"), nullptr, false);
    auto text = [&](const char* key) {
        // A parse failure also ends here, at the first key asked for, so the code after these
        // calls can count on a JSON object.
        if (json.is_discarded() || !json.contains(key) || !json[key].is_string())
            throw std::runtime_error(std::string("the asset tables/settings.json has no text ") + key);
        return json[key].get<std::string>();
    };
    loaded.settings.adUnitId = text("adUnitId");
    loaded.settings.bannerAdUnitId = text("bannerAdUnitId");
    loaded.settings.interAdUnitId = text("interAdUnitId");
    loaded.settings.privacyAddress = "file://" + Engine::Assets::FullPath(text("privacyPage"));
    loaded.settings.storeDetailsAddress = text("storeDetailsAddress");
    if (!json.contains("attributionTokens") || !json["attributionTokens"].is_object())
        throw std::runtime_error("the asset tables/settings.json has no attributionTokens");
    // Entries that are not text are skipped, not refused.
    for (auto& [occasion, token] : json["attributionTokens"].items())
        if (token.is_string())
            loaded.settings.attributionTokens[occasion] = token.get<std::string>();
    // Set last: if a check above throws, the next call starts over instead of returning
    // half-filled settings.
    loaded.ready = true;
    return loaded.settings;
}
}
