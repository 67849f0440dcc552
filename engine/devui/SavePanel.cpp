/*
 * Draws a window that lists the save store's entries as a table. Each draw that gets past Begin
 * asks ListSaveRows for fresh rows, so changes in the store show at once. The filter is applied
 * only while the rows are drawn, so the key count above the table stays the total.
 */
#include "engine/devui/SavePanel.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>

#include <string_view>

#include "engine/devui/PanelLayout.h"
#include "engine/devui/SaveRows.h"

namespace halvorn {

void SavePanel::Draw(const SaveStore& store) {
    PlaceNextPanel(3, 0.5f, 0.5f);
    // ImGui wants End after Begin even when Begin returns false for a collapsed window.
    if (!ImGui::Begin("Save store", &Open)) return ImGui::End();
    ImGui::InputTextWithHint("##filter", "key contains", _filter.data(), _filter.size());
    const std::string_view filter(_filter.data());
    const std::vector<SaveRow> rows = ListSaveRows(store);
    ImGui::SameLine();
    ImGui::Text("%zu keys", rows.size());
    constexpr ImGuiTableFlags FLAGS =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable;
    // EndTable, unlike End, may only be called when BeginTable returned true.
    if (ImGui::BeginTable("keys", 4, FLAGS)) {
        ImGui::TableSetupScrollFreeze(0, 1);
        ImGui::TableSetupColumn("key");
        ImGui::TableSetupColumn("value");
        ImGui::TableSetupColumn("type");
        ImGui::TableSetupColumn("namespace");
        ImGui::TableHeadersRow();
        for (const SaveRow& row : rows) {
            // The match is a case-sensitive substring, and an empty filter keeps all rows.
            if (!filter.empty() && row.Key.find(filter) == std::string::npos) continue;
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(row.Key.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(row.Value.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(row.Type.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(row.Namespace.c_str());
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

}  // namespace halvorn

#endif
