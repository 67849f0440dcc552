#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvorn {

// The figures a run reports about its frame times, in milliseconds: the median, the 99th percentile
// (nearest rank) and the longest. It holds a histogram, not the times, so a day-long run takes the same
// few kilobytes as a short one. The longest frame is exact; a percentile is off by at most
// RELATIVE_ERROR of the true value for times from LOWEST_MS to HIGHEST_MS (by at most LOWEST_MS below
// that, and a longer time counts as HIGHEST_MS in them).
class FrameTimes {
public:
    static constexpr double LOWEST_MS = 1e-3;
    static constexpr double HIGHEST_MS = 1e5;
    static constexpr double RELATIVE_ERROR = 0.005;

    struct Figures {
        double P50 = 0.0;
        double P99 = 0.0;
        double Max = 0.0;
    };

    void Add(double milliseconds);
    size_t Count() const { return _count; }
    // All zero before the first frame.
    Figures Summary() const;
    // Forgets every frame, as a report over the next stretch of a run needs.
    void Clear() { *this = FrameTimes{}; }

private:
    // Bucket i > 0 holds times in [LOWEST_MS * GROWTH^(i-1), LOWEST_MS * GROWTH^i); bucket 0 the shorter
    // ones. Reporting a bucket's geometric middle is within sqrt(GROWTH) - 1 of any time in it.
    static constexpr double GROWTH = (1.0 + RELATIVE_ERROR) * (1.0 + RELATIVE_ERROR);
    static constexpr size_t BUCKETS = 1848;  // the first with LOWEST_MS * GROWTH^(BUCKETS-1) above HIGHEST_MS

    double Percentile(double fraction) const;

    std::array<uint32_t, BUCKETS> _counts{};
    size_t _count = 0;
    double _shortest = 0.0;
    double _longest = 0.0;
};

}  // namespace halvorn
