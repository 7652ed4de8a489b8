/*
 * Turns the text of the mission table into a catalogue in one language, or throws. Rows are
 * checked in order and the first fault ends the parse, so a caller gets a complete catalogue or
 * none. LoadMissionCatalogue feeds it the asset and the device's language.
 */
#include "content/views/missions/DailyViews.h"

#include "engine/storage/Resources.h"
#include "game/profile/UserData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Korvane::Content
{
namespace
{
[[noreturn]] void Malformed(const std::string& why)
{
    throw std::runtime_error("tables/missions.json: " + why);
}

// Accepts 36 characters grouped 8-4-4-4-12, with digits and a to f between the hyphens; a capital
// "A" fails.
bool IsGuid(const std::string& key)
{
    if (key.size() != 36)
        return false;
    for (std::size_t at = 0; at < key.size(); ++at)
    {
        const char c = key[at];
        const bool hyphen = at == 8 || at == 13 || at == 18 || at == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Names the row field to read; a language without a column of its own falls back to "Name".
const char* LanguageKey(Engine::Application::SystemLanguage language)
{
    using Language = Engine::Application::SystemLanguage;
    switch (language)
    {
    case Language::Japanese:
        return "ja";
    case Language::Portuguese:
        return "pt";
    case Language::ChineseSimplified:
        return "zh-Hans";
    case Language::ChineseTraditional:
        return "zh-Hant";
    default:
        return "Name";
    }
}
}

std::shared_ptr<const MissionScriptableObject> ParseMissionCatalogue(const std::string& text,
                                                                     Engine::Application::SystemLanguage language)
{
    // With exceptions off, bad JSON comes back as a discarded value, so it is reported through
    // Malformed with the table's name.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("MissionList") || !json["MissionList"].is_array())
        Malformed("not an object with a MissionList array");
    auto data = std::make_shared<MissionScriptableObject>();
    for (const auto& row : json["MissionList"])
    {
        // Each accepted row is appended, so the size is the current row's index, from 0: the third
        // row is "row 2".
        const std::string at = "row " + std::to_string(data->MissionList.size());
        if (!row.is_object())
            Malformed(at + " is not an object");
        // All five names are required whatever language is asked for, so a missing translation
        // fails on every device.
        for (const char* name : {"Name", "ja", "pt", "zh-Hans", "zh-Hant"})
            if (!row.contains(name) || !row[name].is_string() || row[name].get<std::string>().empty())
                Malformed(at + " has no " + name + " text");
        if (!row.contains("Key") || !row["Key"].is_string() || !IsGuid(row["Key"].get<std::string>()))
            Malformed(at + " has no lowercase GUID key");
        // The range is checked as long long before the value is read as int, so 3000000000 is
        // refused, not cut down.
        if (!row.contains("Target") || !row["Target"].is_number_integer() || row["Target"].get<long long>() < 1 ||
            row["Target"].get<long long>() > std::numeric_limits<int>::max())
            Malformed(at + " has no target of 1 or more");
        data->MissionList.push_back(
            {row[LanguageKey(language)].get<std::string>(), row["Key"].get<std::string>(), row["Target"].get<int>()});
    }
    if (data->MissionList.size() < 5)
        Malformed("fewer than five missions");
    return data;
}

std::shared_ptr<const MissionScriptableObject> LoadMissionCatalogue()
{
    // The names are fixed in the language of this moment; another language needs a new load.
    return ParseMissionCatalogue(Engine::Assets::ReadText("tables/missions.json"), UserData::GetDeviceLanguage());
}
}
