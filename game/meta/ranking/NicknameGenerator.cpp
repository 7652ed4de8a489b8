/*
 * Builds random nicknames by joining an adjective, a first name and a suffix, sometimes with a
 * number, and cutting the result to the length limit. The word lists are read on first use and
 * kept in the current world. When different names are asked for, CanMake first proves that the
 * lists can supply enough, because the drawing loop repeats until it has them.
 */
#include "game/meta/ranking/NicknameGenerator.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <unordered_set>

namespace Korvane
{
namespace
{
// The lists live as long as the run does, so a new run in the same process reads them afresh.
struct Loaded : Engine::WorldSystem
{
    // Set before the first read, so a missing or broken file is reported once per world and not on
    // every request.
    bool tried = false;
    std::optional<NicknameData> data;
};

Loaded& State()
{
    return Engine::World::Current().System<Loaded>();
}

bool ReadList(const nlohmann::json& json, const char* name, std::vector<std::string>& out)
{
    // A missing list, a value that is not an array or an entry that is not text fails the read.
    // The output may then be partly filled, so the caller drops it.
    auto found = json.find(name);
    if (found == json.end() || !found->is_array())
        return false;
    for (auto& word : *found)
    {
        if (!word.is_string())
            return false;
        out.push_back(word.get<std::string>());
    }
    return true;
}

std::string Number(int value)
{
    // At least two digits: 7 becomes "07", while 123 stays "123".
    return fmt::format("{:02}", value);
}
}

const std::optional<NicknameData>& NicknameGenerator::Data()
{
    return State().data;
}

void NicknameGenerator::LoadData()
{
    auto& state = State();
    if (state.data || state.tried)
        return;
    state.tried = true;
    auto text = Engine::Resources::LoadText("RandomNameData");
    if (!text)
    {
        Engine::Log::Error("RandomNameData.json not found in Resources folder!");
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    NicknameData data;
    // A list without a single word can make no name at all.
    if (json.is_discarded() || !json.is_object() || !ReadList(json, "adjectives", data.adjectives) ||
        !ReadList(json, "firstNames", data.firstNames) || !ReadList(json, "suffixes", data.suffixes) ||
        data.adjectives.empty() || data.firstNames.empty() || data.suffixes.empty())
    {
        Engine::Log::Error("Invalid JSON format! Missing required arrays.");
        return;
    }
    state.data = std::move(data);
}

std::size_t NicknameGenerator::Length(const std::string& name)
{
    std::size_t characters = 0;
    // In UTF-8, bytes of the form 10xxxxxx continue a character, so counting the others counts
    // characters. A two-byte letter such as "é" counts once.
    for (char byte : name)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++characters;
    return characters;
}

std::string NicknameGenerator::Cut(const std::string& name)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++at)
    {
        // A continuation byte belongs to the character before it.
        if ((static_cast<unsigned char>(name[at]) & 0xC0) == 0x80)
            continue;
        // Reached at the first byte of the character after the limit, so the cut falls between
        // characters and does not split one.
        if (characters == MaxLength)
            return name.substr(0, at);
        ++characters;
    }
    return name;
}

bool NicknameGenerator::CanMake(const NicknameData& data, std::size_t wanted)
{
    // Counting stops as soon as enough names are found, and a part that already fills the 12
    // characters makes one name whatever follows it.
    std::unordered_set<std::string> names;
    // True once the text reaches or passes the limit; whatever is added after it would be cut off
    // again, so longer combinations need not be tried.
    auto full = [](const std::string& part) { return Cut(part) != part || Length(part) >= MaxLength; };
    auto add = [&](const std::string& name) {
        names.insert(Cut(name));
        return names.size() >= wanted;
    };
    // Sets drop repeated words, which would give the same names again.
    const std::set<std::string> adjectives(data.adjectives.begin(), data.adjectives.end());
    const std::set<std::string> firstNames(data.firstNames.begin(), data.firstNames.end());
    const std::set<std::string> suffixes(data.suffixes.begin(), data.suffixes.end());
    for (auto& adjective : adjectives)
    {
        if (full(adjective))
        {
            if (add(adjective))
                return true;
            continue;
        }
        for (auto& firstName : firstNames)
        {
            const std::string front = adjective + firstName;
            if (full(front))
            {
                if (add(front))
                    return true;
                continue;
            }
            for (auto& suffix : suffixes)
            {
                const std::string name = front + suffix;
                if (add(name))
                    return true;
                if (full(name))
                    continue;
                // Tries the same numbers that GenerateThousand can append, 0 to 999, so a name
                // counted here can also be drawn there.
                for (int number = 0; number < 1000; ++number)
                    if (add(name + Number(number)))
                        return true;
            }
        }
    }
    return false;
}

std::vector<std::string> NicknameGenerator::GenerateThousand(bool unique)
{
    LoadData();
    const auto& data = Data();
    if (!data)
        return {};
    // Without this check, lists that are too short would keep the loop below running forever,
    // since it skips repeated names without counting them.
    if (unique && !CanMake(*data, Count))
    {
        Engine::Log::Error("RandomNameData cannot make {} different names: its word lists are too short.", Count);
        return {};
    }
    auto& random = Engine::Rng();
    auto pick = [&random](const std::vector<std::string>& words) -> const std::string& {
        return words[static_cast<std::size_t>(random.Range(0, static_cast<int>(words.size())))];
    };
    std::vector<std::string> names;
    names.reserve(Count);
    std::unordered_set<std::string> drawn;
    while (names.size() < static_cast<std::size_t>(Count))
    {
        std::string name = pick(data->adjectives);
        name += pick(data->firstNames);
        name += pick(data->suffixes);
        if (random.Value() < 0.2f)
            name += Number(random.Range(0, 1000));
        // The cut comes before the duplicate test because different long names can become equal.
        // "SilverFalconKing" and "SilverFalconAce" both end as "SilverFalcon" at 12 characters,
        // and the second is drawn again when unique names are wanted.
        name = Cut(name);
        if (unique && !drawn.insert(name).second)
            continue;
        names.push_back(std::move(name));
    }
    return names;
}
}
