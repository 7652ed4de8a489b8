#include "framework/device/TimeUtils.h"

#include "engine/base/Format.h"

namespace Marrowkit::TimeUtils
{
namespace
{
Engine::DateTime Epoch()
{
    return Engine::DateTime(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
}
}

Engine::DateTime GetCurrentTime(bool utc)
{
    return utc ? Engine::DateTime::UtcNow() : Engine::DateTime::Now();
}

Engine::TimeSpan GetCurrentTimeSpan(bool utc)
{
    return GetCurrentTime(utc) - Engine::DateTime::MinValue();
}

std::string SecondsToTimeString(double seconds)
{
    auto span = Engine::TimeSpan::FromSeconds(seconds);
    return Engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

Engine::DateTime FromEpochTime(std::int64_t sec)
{
    return Epoch().AddSeconds(static_cast<double>(sec));
}

std::int64_t ToEpochTime(const Engine::DateTime& time)
{
    return static_cast<std::int64_t>((time - Epoch()).TotalSeconds());
}
}
