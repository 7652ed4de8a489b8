/*
 * Supplies calendar time through one replaceable pointer: WallClock() yields the installed clock
 * or, when none is set, the built-in one, which converts system and C library time to ticks.
 * SystemWallClock() bypasses the pointer.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine
{
namespace
{
// Days from 0001-01-01 to 1970-01-01, in ticks.
constexpr std::int64_t UnixEpochTicks = 719'162LL * 864'000'000'000LL;
constexpr std::int64_t TicksPerSecond = 10'000'000;

class SystemClock final : public IWallClock
{
public:
    std::int64_t UtcTicks() const override
    {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    }

    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override
    {
        // Floor division, so instants before 1970 land in the right second.
        std::int64_t seconds = utcTicks - UnixEpochTicks;
        // One tick before 1970 is -1: the quotient is 0 and the remainder negative, giving second
        // -1.
        seconds = seconds / TicksPerSecond - (seconds % TicksPerSecond < 0 ? 1 : 0);
        const auto time = static_cast<std::time_t>(seconds);
        std::tm local{};
        // localtime_r alone does not re-read TZ after a change.
        tzset();
        // A failed conversion counts as no offset, so local time equals UTC.
        if (localtime_r(&time, &local) == nullptr)
            return 0;
        return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
    }
};

// Constant initialisation makes both usable from static constructors elsewhere.
constinit SystemClock systemClock;
constinit IWallClock* installed = nullptr;
}

void SetWallClock(IWallClock* clock)
{
    installed = clock;
}

const IWallClock& WallClock()
{
    return installed ? *installed : systemClock;
}

const IWallClock& SystemWallClock()
{
    return systemClock;
}
}
