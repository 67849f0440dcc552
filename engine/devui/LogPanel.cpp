/*
 * Shows the entries of a log ring in a window, with a level filter, counts, a follow switch and a
 * clear button. The controls run before the lines are fetched, so a new level or a clear takes
 * effect in the same frame and the fetched pointers are not left behind by it.
 */
#include "engine/devui/LogPanel.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>

#include "engine/devui/LogRing.h"
#include "engine/devui/PanelLayout.h"

namespace halvorn {

namespace {

ImVec4 ColourOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return ImVec4(1.0f, 0.8f, 0.3f, 1.0f);
        case LogLevel::Error:
            return ImVec4(1.0f, 0.4f, 0.35f, 1.0f);
        case LogLevel::Info:
            break;
    }
    return ImVec4(0.85f, 0.85f, 0.85f, 1.0f);
}

}  // namespace

void LogPanel::Draw(LogRing& ring) {
    PlaceNextPanel(2, 0.9f, 0.35f);
    if (!ImGui::Begin("Log", &Open)) return ImGui::End();
    static constexpr const char* LEVELS[] = {"everything", "warnings and errors", "errors"};
    int minimum = static_cast<int>(_minimum);
    ImGui::SetNextItemWidth(180);
    // The list index is cast straight to LogLevel, so the labels must keep the order of its
    // values.
    if (ImGui::Combo("level", &minimum, LEVELS, IM_ARRAYSIZE(LEVELS)))
        _minimum = static_cast<LogLevel>(minimum);
    ImGui::SameLine();
    ImGui::Text("%zu warnings, %zu errors", ring.Count(LogLevel::Warning), ring.Count(LogLevel::Error));
    ImGui::SameLine();
    ImGui::Checkbox("follow", &_follow);
    ImGui::SameLine();
    if (ImGui::Button("clear")) ring.Clear();
    if (ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar)) {
        const std::vector<const LogEntry*> lines = ring.Lines(_minimum);
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(lines.size()));
        // The clipper yields only the rows in view, so hidden entries are not formatted.
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const LogEntry& entry = *lines[static_cast<size_t>(i)];
                const std::string line = Log::FormatLine(entry.Level, entry.Message, entry.Context);
                ImGui::TextColored(ColourOf(entry.Level), "%s", line.c_str());
            }
        }
        // Runs after the last row and on each frame, so scrolling up holds only with follow off.
        if (_follow) ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace halvorn

#endif
