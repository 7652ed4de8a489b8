/*
 * Holds the translation table, keyed by English text, and answers lookups in it. Load fills the
 * rows from the JSON asset; Has, Of and Translated then read those same rows through Current. For
 * a text with no row, Of throws while Translated hands back the English.
 */
#include "content/kit/Texts.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/storage/Resources.h"
#include "game/profile/UserData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Korvane::Content::Texts
{
namespace
{
struct Table : Engine::WorldSystem
{
    std::map<std::string, Translations> rows;
};

Table& Current()
{
    return Engine::World::Current().System<Table>();
}
}

void Load()
{
    auto& table = Current();
    // Once the table holds rows, further calls return before the asset is read.
    if (!table.rows.empty())
        return;
    // With exceptions turned off, malformed JSON comes back as a discarded value and meets the
    // same error as a non-object.
    auto json = nlohmann::json::parse(Engine::Assets::ReadText("texts/strings.json"), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error("the asset texts/strings.json is not a JSON object");
    for (auto& [english, row] : json.items())
    {
        auto text = [&](const char* key) {
            if (!row.contains(key) || !row[key].is_string())
                throw std::runtime_error("texts/strings.json: \"" + english + "\" has no " + key + " text");
            return row[key].get<std::string>();
        };
        // The order must follow the fields of Translations: ja, pt, zhHans, zhHant.
        table.rows[english] = {text("ja"), text("pt"), text("zh-Hans"), text("zh-Hant")};
    }
}

bool Has(const std::string& english)
{
    return Current().rows.contains(english);
}

const Translations& Of(const std::string& english)
{
    auto& rows = Current().rows;
    auto found = rows.find(english);
    if (found == rows.end())
        throw std::runtime_error("texts/strings.json has no row for \"" + english + "\"");
    return found->second;
}

std::string Translated(const std::string& english)
{
    // Checking first keeps Of from throwing on run-time texts that have no row.
    if (!Texts::Has(english))
        return english;
    auto& texts = Texts::Of(english);
    switch (UserData::GetDeviceLanguage())
    {
    case Engine::Application::SystemLanguage::Japanese:
        return texts.ja;
    case Engine::Application::SystemLanguage::Portuguese:
        return texts.pt;
    case Engine::Application::SystemLanguage::ChineseSimplified:
        return texts.zhHans;
    case Engine::Application::SystemLanguage::ChineseTraditional:
        return texts.zhHant;
    default:
        return english;
    }
}
}
