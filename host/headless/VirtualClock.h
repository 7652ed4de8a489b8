// The headless host's calendar clock: it starts at a chosen instant and moves only when the host
// runs frames or steps away, so a run is the same every time.
#pragma once

#include "engine/base/WallClock.h"

#include <cstdint>

namespace Host
{
class VirtualClock : public Engine::IWallClock
{
public:
    explicit VirtualClock(std::int64_t startUtcTicks) : _ticks(startUtcTicks) {}
    std::int64_t UtcTicks() const override { return _ticks; }
    // Local time follows TZ, like the real clock.
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override
    {
        return Engine::SystemWallClock().LocalOffsetTicks(utcTicks);
    }
    void Advance(double seconds) { _ticks += static_cast<std::int64_t>(seconds * 1e7); }
    void Set(std::int64_t utcTicks) { _ticks = utcTicks; }

private:
    std::int64_t _ticks;
};
}
