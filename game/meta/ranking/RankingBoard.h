// What the three leaderboard surfaces share: the reward table, starting a period with its names
// and score ladder, reading both lists back, and the countdown line. The ladder has 1000 slots,
// slot 0 the best; the player stands on one of them and scores the stages won in the period.
#pragma once

#include <string>
#include <vector>

namespace Korvane::RankingBoard
{
inline constexpr const char* RankingDataKey = "RankingData";
inline constexpr const char* PlayerName = "YOU";
inline constexpr int Slots = 1000;
// Ranks shown: slot 0 is never shown.
inline constexpr int FirstRank = 1;
inline constexpr int LastRank = Slots - 1;

// The coins a final rank earns; 0 above rank 30.
int Reward(int rank);
// A new period: its end, 1000 fresh names and a fresh ladder.
void StartPeriod();
// Both lists of the period. A list missing or shorter than the ladder is made again and stored;
// the player keeps rank and stage count.
void Load(std::vector<std::string>& names, std::vector<int>& ranks);
// The player's rank, within the ranks that can be shown.
int PlayerRank();
// A slot's name and score; nothing for a slot the lists do not reach.
std::string Name(const std::vector<std::string>& names, int slot);
int Score(const std::vector<int>& ranks, int slot);
// The sprite for a slot from a list of sprites, repeating.
std::string Pick(const std::vector<std::string>& sprites, int slot);
// The prefix and the time left in the countdown colour.
std::string CountdownText();
}
