#pragma once

#include <chrono>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The date and time of day, as opposed to the game's clocks, which stop, scale and start again at zero
// with every run. Whatever is meant for a moment outside the game (a reminder fire time) is read here,
// so that a test can set the date.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::chrono::sys_seconds Now() const = 0;

    // The machine's clock.
    static WallClock& Fallback();
};

using WallTime = ServiceSlot<WallClock>;

// Stands still at whatever time it is set to.
class ManualWallClock : public WallClock {
public:
    std::chrono::sys_seconds Time{};

    explicit ManualWallClock(std::chrono::sys_seconds time = {}) : Time(time) {}
    std::chrono::sys_seconds Now() const override { return Time; }
};

}  // namespace halvorn
