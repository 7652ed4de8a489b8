// The countdown line that the daily features show under their titles: a prefix in the device's
// language ("Resets In : ") and the time left in cyan as whole hours, minutes and seconds. Hours
// run past 24 when the clock has been set back, and an ended wait reads 00:00:00.
#pragma once

#include "engine/base/TimeSpan.h"

#include <string>

namespace Korvane::EventCountdown
{
// The prefix by device language.
std::string Prefix();
// "{hours:D2}:{minutes:D2}:{seconds:D2}" of what is left; zero or less is "00:00:00".
std::string Clock(Engine::TimeSpan remaining);
// `prefix`, the cyan colour tag and the clock.
std::string Line(const std::string& prefix, Engine::TimeSpan remaining);
}
