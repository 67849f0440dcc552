#pragma once

#include <string>

namespace halvorn {

// The duration text of timers: "1h 2m 5s", "1m 5s", "59s".
struct TimeFormat {
    // Whole seconds only (the fraction is dropped) and no days: 25 hours read "1h 0m 0s".
    // Negative and non-finite durations read as no time at all.
    static std::string FormatTime(float seconds);
};

}  // namespace halvorn
