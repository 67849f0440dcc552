/*
 * Draws one ImGui window from a frame history that it reads but does not change. A summary
 * supplies the averages and worst values for the text, while the two plots fetch their points one
 * by one through getter functions, which receive the history as an untyped pointer and cast it
 * back.
 */
#include "engine/devui/FrameTimesPanel.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>

#include <algorithm>

#include "engine/devui/FrameHistory.h"
#include "engine/devui/PanelLayout.h"

namespace halvorn {

namespace {

float SimMsAt(void* history, int index) {
    return static_cast<const FrameHistory*>(history)->Frames().At(static_cast<size_t>(index)).SimMs;
}

float RenderMsAt(void* history, int index) {
    return static_cast<const FrameHistory*>(history)->Frames().At(static_cast<size_t>(index)).RenderMs;
}

}  // namespace

void FrameTimesPanel::Draw(const FrameHistory& history) {
    PlaceNextPanel(1, 0.45f, 0.3f);
    // ImGui wants End even when Begin returns false, as it does for a collapsed window.
    if (!ImGui::Begin("Frame times", &Open)) return ImGui::End();
    const FrameHistory::Summary summary = history.Summarise();
    const int count = static_cast<int>(history.Frames().Size());
    // One scale for both plots, so that their heights compare.
    const float top = std::max({summary.Worst.SimMs, summary.Worst.RenderMs, 1.0f});
    void* data = const_cast<FrameHistory*>(&history);  // ImGui's getter takes a non-const pointer
    ImGui::Text("simulation  avg %.2f ms  max %.2f ms", summary.Average.SimMs, summary.Worst.SimMs);
    // Worst values of 4 and 9.5 ms make both plots run from 0 to 9.5; if both are below 1 ms, the
    // top stays at 1.
    ImGui::PlotLines("##sim", SimMsAt, data, count, 0, nullptr, 0.0f, top, ImVec2(-1, 50));
    ImGui::Text("render      avg %.2f ms  max %.2f ms", summary.Average.RenderMs, summary.Worst.RenderMs);
    ImGui::PlotLines("##render", RenderMsAt, data, count, 0, nullptr, 0.0f, top, ImVec2(-1, 50));
    // Newest is only asked for when a frame exists; an empty history shows 0.
    const int latest = history.Frames().Empty() ? 0 : history.Frames().Newest().DrawCalls;
    ImGui::Text("draw calls  %d (avg %d, max %d)", latest, summary.Average.DrawCalls,
                summary.Worst.DrawCalls);
    ImGui::End();
}

}  // namespace halvorn

#endif
