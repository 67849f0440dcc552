/*
 * Reads the system clock rounded down to whole seconds; floor also rounds down before 1970, where
 * a cast would round up.
 */
#include "engine/services/WallClock.h"

namespace halvorn {

namespace {

class SystemWallClock final : public WallClock {
public:
    std::chrono::sys_seconds Now() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
};

}  // namespace

WallClock& WallClock::Fallback() {
    static SystemWallClock clock;
    return clock;
}

}  // namespace halvorn
