/*
 * Keeps one instant, the end of the current period, in the preferences and derives the rest from
 * it and the UTC clock. CreateNewRanking computes and saves the end, IsNewRanking compares it with
 * now, and GetRemainingTimeFormatted turns the difference into text.
 */
#include "game/meta/ranking/RankingTimeUtil.h"

#include "engine/storage/Preferences.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Korvane::RankingTimeUtil
{
int IsNewRanking()
{
    // Checked first because a missing entry reads as tick 0 below, which would look like an ended
    // period.
    if (!Engine::Preferences::HasKey(RANKING_END_KEY))
        return 0;
    return Engine::DateTime::UtcNow() >= GetCurrentEndTime() ? -1 : 1;
}

Engine::DateTime CalculateNextSundayMidnight()
{
    const auto now = Engine::DateTime::UtcNow();
    const int day = static_cast<int>(now.DayOfWeek());
    // Days are numbered from Sunday as 0: Sunday gives 1 day ahead, Wednesday (3) gives 5, and
    // Monday gives 0, which becomes 7 so that a period never ends on the day it starts.
    int ahead = (8 - day) % 7;
    if (ahead == 0)
        ahead = 7;
    const auto today = Engine::DateTime(now.Date().Ticks(), Engine::DateTimeKind::Utc);
    return today.AddDays(ahead);
}

void SaveEndTime(Engine::DateTime endTime)
{
    Engine::Preferences::SetString(RANKING_END_KEY, std::to_string(endTime.Ticks()));
    Engine::Preferences::Save();
}

void CreateNewRanking()
{
    SaveEndTime(CalculateNextSundayMidnight());
}

void DeleteRankingData()
{
    Engine::Preferences::DeleteKey(RANKING_END_KEY);
    Engine::Preferences::Save();
}

Engine::DateTime GetCurrentEndTime()
{
    const auto text = Engine::Preferences::GetString(RANKING_END_KEY, "0");
    const long long ticks = std::strtoll(text.c_str(), nullptr, 10);
    // Text that is no number parses as 0, and a value out of range is replaced by 0, so a damaged
    // entry reads as a period that ended long ago.
    if (ticks < 0 || ticks > Engine::DateTime::MaxTicks)
        return Engine::DateTime(0, Engine::DateTimeKind::Utc);
    return Engine::DateTime(ticks, Engine::DateTimeKind::Utc);
}

std::string GetRemainingTimeFormatted()
{
    auto span = GetCurrentEndTime() - Engine::DateTime::UtcNow();
    // Past its end a period waits for its result screen; its clock stands at zero meanwhile.
    if (span < Engine::TimeSpan::Zero())
        span = Engine::TimeSpan::Zero();
    // Hours() leaves out whole days, so the clock form is used only below 24 hours: 23:59:59 is a
    // clock, 2 days and 5 hours read "2 days".
    if (span.TotalHours() >= 24)
    {
        using Engine::Application::SystemLanguage;
        const int days = span.Days();
        switch (UserData::GetDeviceLanguage())
        {
        case SystemLanguage::Japanese:
            return fmt::format("{} 日", days);
        case SystemLanguage::Portuguese:
            return days == 1 ? fmt::format("{} dia", days) : fmt::format("{} dias", days);
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            return fmt::format("{} 天", days);
        default:
            return days == 1 ? fmt::format("{} day", days) : fmt::format("{} days", days);
        }
    }
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}
}
