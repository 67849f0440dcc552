#pragma once

#include <cstddef>
#include <vector>

namespace halvorn {

// The simulation time of every frame of a run, in milliseconds, with the figures a run reports: the
// median, the 99th percentile (nearest rank) and the longest, over the whole run or from a frame on.
class FrameTimes {
public:
    struct Figures {
        double P50 = 0.0;
        double P99 = 0.0;
        double Max = 0.0;
    };

    void Add(double milliseconds) { _milliseconds.push_back(milliseconds); }
    size_t Count() const { return _milliseconds.size(); }
    // All zero when no frame lies in the range.
    Figures Since(size_t firstFrame) const;
    Figures All() const { return Since(0); }

private:
    std::vector<double> _milliseconds;
};

}  // namespace halvorn
