#pragma once

#if HALVORN_DEV_FEATURES

namespace halvorn {

class FrameHistory;

// Simulation and render milliseconds of the recent frames as plots, with their averages and worst
// values, and the draw calls.
class FrameTimesPanel {
public:
    bool Open = true;

    void Draw(const FrameHistory& history);
};

}  // namespace halvorn

#endif
