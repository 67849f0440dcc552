#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

namespace {

// The smallest value with at least `fraction` of all values at or below it.
double NearestRank(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameTimes::Figures FrameTimes::Since(size_t firstFrame) const {
    if (firstFrame >= _milliseconds.size()) return {};
    std::vector<double> sorted(_milliseconds.begin() + static_cast<std::ptrdiff_t>(firstFrame),
                               _milliseconds.end());
    std::sort(sorted.begin(), sorted.end());
    return {.P50 = NearestRank(sorted, 0.50), .P99 = NearestRank(sorted, 0.99), .Max = sorted.back()};
}

}  // namespace halvorn
