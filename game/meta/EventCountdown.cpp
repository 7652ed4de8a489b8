/*
 * Builds the countdown text in steps, the language prefix, the clock, then both joined around a
 * colour tag, and passes it to a label when it differs from what is shown. The functions keep no
 * state, and the two Line overloads accept either a time span or a clock already formatted.
 */
#include "game/meta/EventCountdown.h"

#include "engine/ui/Label.h"
#include "game/profile/UserData.h"

#include <fmt/format.h>

namespace Korvane::EventCountdown
{
std::string Prefix()
{
    using Language = Engine::Application::SystemLanguage;
    switch (UserData::GetDeviceLanguage())
    {
    case Language::Japanese:
        return "開催期間 : ";
    case Language::Portuguese:
        return "Período de Evento : ";
    case Language::ChineseSimplified:
        return "举办时间 : ";
    case Language::ChineseTraditional:
        return "舉辦時間 : ";
    default:
        return "Resets In : ";
    }
}

std::string Clock(Engine::TimeSpan remaining)
{
    if (remaining.Ticks() <= 0)
        return "00:00:00";
    // Hours come from the total ticks, so whole days are folded in: 1 day, 2 hours and 5 seconds
    // reads 26:00:05.
    const long long hours = remaining.Ticks() / Engine::TimeSpan::TicksPerHour;
    return fmt::format("{:02}:{:02}:{:02}", hours, remaining.Minutes(), remaining.Seconds());
}

std::string Line(const std::string& prefix, Engine::TimeSpan remaining)
{
    return Line(prefix, Clock(remaining));
}

std::string Line(const std::string& prefix, const std::string& clock)
{
    return prefix + "<#30fdff>" + clock;
}

void Write(const Engine::Ref<Engine::Label>& label, const std::string& line)
{
    if (label && label->Text() != line)
        label->SetText(line);
}
}
