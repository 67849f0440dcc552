#pragma once

#if HALVORN_DEV_FEATURES

#include <cstddef>

#include "engine/devui/RingBuffer.h"

namespace halvorn {

// What the window loop measured for one frame.
struct FrameStats {
    float SimMs = 0.0f;     // the world's tick
    float RenderMs = 0.0f;  // drawing the game, without the developer panels
    int DrawCalls = 0;
};

// The recent frames, for the timings panel's plot and its averages.
class FrameHistory {
public:
    static constexpr size_t DEFAULT_CAPACITY = 240;  // four seconds at 60 frames a second

    struct Summary {
        FrameStats Average;
        FrameStats Worst;  // the largest value of each figure, not one frame
    };

    explicit FrameHistory(size_t capacity = DEFAULT_CAPACITY) : _frames(capacity) {}

    void Push(const FrameStats& frame) { _frames.Push(frame); }
    const RingBuffer<FrameStats>& Frames() const { return _frames; }
    // Zeros while no frame was pushed.
    Summary Summarise() const;

private:
    RingBuffer<FrameStats> _frames;
};

}  // namespace halvorn

#endif
