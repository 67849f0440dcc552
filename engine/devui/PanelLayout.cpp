/*
 * Gives the next ImGui window a first position and size from its cascade index and the display
 * size, so it must run before that window's Begin.
 */
#include "engine/devui/PanelLayout.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>

#include <algorithm>

namespace halvorn {

void PlaceNextPanel(int index, float widthShare, float heightShare) {
    constexpr float MARGIN = 10.0f;
    constexpr float MENU_BAR = 24.0f;
    constexpr float STEP = 28.0f;  // one title bar: each panel's title shows below the one before
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float offset = STEP * static_cast<float>(index);
    const ImVec2 position(MARGIN + offset, MENU_BAR + offset);
    // The minimum wins over the room left: at index 2 on a display 250 wide, 174 remain, yet the
    // width is 200.
    const ImVec2 size(std::max(200.0f, std::min(display.x * widthShare, display.x - position.x - MARGIN)),
                      std::max(120.0f, std::min(display.y * heightShare, display.y - position.y - MARGIN)));
    ImGui::SetNextWindowPos(position, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(size, ImGuiCond_FirstUseEver);
}

}  // namespace halvorn

#endif
