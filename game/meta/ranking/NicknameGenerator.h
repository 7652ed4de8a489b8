// The names of the weekly leaderboard's 1000 made-up players: an adjective, a first name, a suffix
// and now and then a number, cut to 12 characters. The word lists come from the resource
// "RandomNameData" and stay loaded for the rest of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvane
{
struct NicknameData
{
    std::vector<std::string> adjectives;
    std::vector<std::string> firstNames;
    std::vector<std::string> suffixes;
};

class NicknameGenerator
{
public:
    static constexpr int Count = 1000;
    static constexpr std::size_t MaxLength = 12;

    // Reads the word lists once; a missing or malformed resource logs an error and leaves none.
    static void LoadData();
    // 1000 names in the order drawn, or none without usable word lists. With `unique`, lists
    // that cannot make 1000 different names give none as well.
    static std::vector<std::string> GenerateThousand(bool unique);
    // The loaded lists of this run, if any.
    static const std::optional<NicknameData>& Data();

    // The first `MaxLength` characters (not bytes) of a name.
    static std::string Cut(const std::string& name);
    static std::size_t Length(const std::string& name);
    // Whether the lists can make `wanted` different names.
    static bool CanMake(const NicknameData& data, std::size_t wanted);
};
}
