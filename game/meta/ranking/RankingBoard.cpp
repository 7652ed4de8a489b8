/*
 * Keeps the rules that the leaderboard screens share and holds no state itself: the period's end
 * is stored through RankingTimeUtil, the names and the ladder through UserData. StartPeriod writes
 * all three, and Load reads the two lists back into vectors that the caller owns. Name, Score and
 * Pick then look up a slot in such lists and accept slots outside them.
 */
#include "game/meta/ranking/RankingBoard.h"

#include "game/meta/EventCountdown.h"
#include "game/meta/ranking/NicknameGenerator.h"
#include "game/meta/ranking/RankingTimeUtil.h"
#include "game/profile/UserData.h"

#include <algorithm>

namespace Korvane::RankingBoard
{
int Reward(int rank)
{
    if (rank < 2)
        return 3000;
    if (rank == 2)
        return 2000;
    if (rank == 3)
        return 1500;
    if (rank <= 10)
        return 1000;
    if (rank <= 30)
        return 500;
    return 0;
}

void StartPeriod()
{
    RankingTimeUtil::CreateNewRanking();
    UserData::SaveNames(NicknameGenerator::GenerateThousand(true));
    UserData::SaveRankingToPrefs(UserData::GenerateRanking(), RankingDataKey);
}

void Load(std::vector<std::string>& names, std::vector<int>& ranks)
{
    names = UserData::LoadNames();
    if (names.size() < static_cast<std::size_t>(Slots))
    {
        // Without usable word lists the short list stays and the missing names read empty.
        auto fresh = NicknameGenerator::GenerateThousand(true);
        // A failed generation returns an empty list, and saving that here would wipe the shorter
        // list still in store.
        if (!fresh.empty())
        {
            names = std::move(fresh);
            UserData::SaveNames(names);
        }
    }
    ranks = UserData::LoadRankingFromPrefs(RankingDataKey);
    if (ranks.size() < static_cast<std::size_t>(Slots))
    {
        ranks = UserData::GenerateRanking();
        UserData::SaveRankingToPrefs(ranks, RankingDataKey);
    }
}

int PlayerRank()
{
    return std::clamp(UserData::GetUserRanking(), FirstRank, LastRank);
}

std::string Name(const std::vector<std::string>& names, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(slot)];
}

int Score(const std::vector<int>& ranks, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(ranks.size()))
        return 0;
    return ranks[static_cast<std::size_t>(slot)];
}

std::string Pick(const std::vector<std::string>& sprites, int slot)
{
    if (sprites.empty())
        return {};
    // Wraps round the list: with 4 sprites slot 9 takes sprite 1. A negative slot counts as 0,
    // because the cast to unsigned would turn it into a huge number.
    return sprites[static_cast<std::size_t>(std::max(slot, 0)) % sprites.size()];
}

std::string CountdownText()
{
    return EventCountdown::Line(EventCountdown::Prefix(), RankingTimeUtil::GetRemainingTimeFormatted());
}
}
