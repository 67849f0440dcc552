/*
 * Turns a duration into timer text by flooring it to whole seconds, splitting those into units and
 * leaving out leading units that are zero.
 */
#include "game/framework/TimeFormat.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

// The longest span the clock shows, about 29000 years; only keeps the integer conversion defined.
constexpr double MAX_SECONDS = 922337203685.0;

}  // namespace

std::string TimeFormat::FormatTime(float seconds) {
    int64_t total = 0;
    if (std::isfinite(seconds) && seconds > 0.0f) {
        total = static_cast<int64_t>(std::floor(std::fmin(static_cast<double>(seconds), MAX_SECONDS)));
    }
    // 3725.9 seconds floor to 3725, which gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1h 2m
    // 5s". Hours wrap at 24, so exactly one day reads "0s".
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t wholeSeconds = total % 60;
    if (hours > 0) {
        return FormatInt(hours) + "h " + FormatInt(minutes) + "m " + FormatInt(wholeSeconds) + "s";
    }
    if (minutes > 0) {
        return FormatInt(minutes) + "m " + FormatInt(wholeSeconds) + "s";
    }
    return FormatInt(wholeSeconds) + "s";
}

}  // namespace halvorn
