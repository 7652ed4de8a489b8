// The calendar clock: what time it is in the world, as opposed to the frame clock that drives the game.
// Daily rewards, chest cooldowns and countdowns read it through DateTime::UtcNow() and Now(). The host
// may install its own; tests install a fake to travel in time and to pin a time zone. Without one the
// system clock is used, with the C library's local time zone (the TZ variable included).
#pragma once

#include <cstdint>

namespace Engine
{
class IWallClock
{
public:
    virtual ~IWallClock() = default;
    // 100 ns ticks since 0001-01-01 00:00 UTC.
    virtual std::int64_t UtcTicks() const = 0;
    // Local time minus UTC, in ticks, at the given UTC instant (daylight saving included).
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

// The clock is not owned and must outlive its use; nullptr goes back to the system clock.
void SetWallClock(IWallClock* clock);
const IWallClock& WallClock();
const IWallClock& SystemWallClock();
}
