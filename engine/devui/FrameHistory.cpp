/*
 * Works out the average and the largest value of each figure in one pass over the stored frames.
 */
#include "engine/devui/FrameHistory.h"

#if HALVORN_DEV_FEATURES

#include <algorithm>

namespace halvorn {

FrameHistory::Summary FrameHistory::Summarise() const {
    Summary summary;
    // Returning here also keeps the averages from dividing by zero.
    if (_frames.Empty()) return summary;
    double sim = 0.0;
    double render = 0.0;
    double drawCalls = 0.0;
    for (size_t i = 0; i < _frames.Size(); ++i) {
        const FrameStats& frame = _frames.At(i);
        sim += frame.SimMs;
        render += frame.RenderMs;
        drawCalls += frame.DrawCalls;
        // Each figure has its own maximum: frames of 2 and 9 ms, then 5 and 4 ms, give a worst of
        // 5 and 9.
        summary.Worst.SimMs = std::max(summary.Worst.SimMs, frame.SimMs);
        summary.Worst.RenderMs = std::max(summary.Worst.RenderMs, frame.RenderMs);
        summary.Worst.DrawCalls = std::max(summary.Worst.DrawCalls, frame.DrawCalls);
    }
    const double count = static_cast<double>(_frames.Size());
    summary.Average.SimMs = static_cast<float>(sim / count);
    summary.Average.RenderMs = static_cast<float>(render / count);
    // Adding 0.5 rounds to the nearest whole call: 10 and 11 average 10.5, which becomes 11, where
    // the cast alone would give 10.
    summary.Average.DrawCalls = static_cast<int>(drawCalls / count + 0.5);
    return summary;
}

}  // namespace halvorn

#endif
