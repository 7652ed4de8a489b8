// The countdown line that the daily and weekly features show under their titles: a prefix in the
// device's language ("Resets In : ") and the time left in cyan as whole hours, minutes and seconds.
// Hours run past 24 when the clock has been set back, and an ended wait reads 00:00:00. The login
// bonus, the missions and the leaderboard show the whole line; the chests show only the prefix.
#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"

#include <string>

namespace Engine
{
class Label;
}

namespace Korvane::EventCountdown
{
// The prefix by device language.
std::string Prefix();
// "{hours:D2}:{minutes:D2}:{seconds:D2}" of what is left; zero or less is "00:00:00".
std::string Clock(Engine::TimeSpan remaining);
// `prefix`, the cyan colour tag and the clock.
std::string Line(const std::string& prefix, Engine::TimeSpan remaining);
std::string Line(const std::string& prefix, const std::string& clock);
// Puts `line` on the label, which may be missing. The line changes once a second, so the label is
// only told when it does: a new text lays itself out again.
void Write(const Engine::Ref<Engine::Label>& label, const std::string& line);
}
