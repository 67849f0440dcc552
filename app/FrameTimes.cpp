#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

namespace {

const double LOG_GROWTH = std::log((1.0 + FrameTimes::RELATIVE_ERROR) * (1.0 + FrameTimes::RELATIVE_ERROR));

}  // namespace

void FrameTimes::Add(double milliseconds) {
    // NaN and negative times are no frame's; they count as the shortest possible.
    const double time = std::isnan(milliseconds) ? 0.0 : std::max(milliseconds, 0.0);
    size_t bucket = 0;
    if (time >= LOWEST_MS)
        bucket =
            std::min(BUCKETS - 1,
                     static_cast<size_t>(std::log(std::min(time, HIGHEST_MS) / LOWEST_MS) / LOG_GROWTH) + 1);
    ++_counts[bucket];
    _shortest = _count == 0 ? time : std::min(_shortest, time);
    _longest = _count == 0 ? time : std::max(_longest, time);
    ++_count;
}

double FrameTimes::Percentile(double fraction) const {
    const auto rank =
        std::max<size_t>(1, static_cast<size_t>(std::ceil(fraction * static_cast<double>(_count))));
    size_t seen = 0;
    size_t bucket = 0;
    while (bucket < BUCKETS - 1 && (seen += _counts[bucket]) < rank) ++bucket;
    const double middle =
        bucket == 0 ? LOWEST_MS / 2 : LOWEST_MS * std::pow(GROWTH, static_cast<double>(bucket) - 0.5);
    // The true value lies between the shortest and the longest time; clamping keeps a run of equal
    // times exact.
    return std::clamp(middle, std::min(_shortest, HIGHEST_MS), std::min(_longest, HIGHEST_MS));
}

FrameTimes::Figures FrameTimes::Summary() const {
    if (_count == 0) return {};
    return {.P50 = Percentile(0.50), .P99 = Percentile(0.99), .Max = _longest};
}

}  // namespace halvorn
