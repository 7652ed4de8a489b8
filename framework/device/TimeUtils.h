// The time of day as the framework hands it out: now, now as a span since the first day of year 1,
// a span as clock text, and Unix time both ways.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Marrowkit::TimeUtils
{
Engine::DateTime GetCurrentTime(bool utc = false);
Engine::TimeSpan GetCurrentTimeSpan(bool utc = false);
// "hh:mm:ss" of the span's hours within its day, its minutes and its seconds.
std::string SecondsToTimeString(double seconds);
Engine::DateTime FromEpochTime(std::int64_t sec);
std::int64_t ToEpochTime(const Engine::DateTime& time);
}
