// The clock of the weekly leaderboard. A period ends at the coming Monday 00:00 UTC and is kept in
// the preferences as the tick count of that instant; without the entry there is no period. The
// screens ask whether a period runs or has ended, and show the time left on it.
#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace Korvane::RankingTimeUtil
{
inline constexpr const char* RANKING_END_KEY = "RankingEndTime";

// 0 no period stored, 1 a period is running, -1 the stored period has ended.
int IsNewRanking();
// The end of a period started now: the coming Monday 00:00 UTC, a full week away on a Monday.
Engine::DateTime CalculateNextSundayMidnight();
void SaveEndTime(Engine::DateTime endTime);
void CreateNewRanking();
void DeleteRankingData();
// Only meaningful while a period is stored.
Engine::DateTime GetCurrentEndTime();
// Whole days ("3 days") from 24 hours on, below that "hh:mm:ss"; an ended period reads 00:00:00.
std::string GetRemainingTimeFormatted();
}
