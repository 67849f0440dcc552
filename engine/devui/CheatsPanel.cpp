/*
 * Draws the command list as one ImGui window and turns clicks into calls on DevCommands. Each
 * section becomes a collapsible header, and each command under it the widget of its kind. A
 * changed widget is only noted as a closure while the list is walked; the closure runs once the
 * window has ended and goes through Press, SetToggle or SetValue, which look the command up again
 * by section and label.
 */
#include "engine/devui/CheatsPanel.h"

#if HALVORN_DEV_FEATURES

#include <imgui.h>

#include <functional>
#include <string>

#include "engine/devui/DevCommands.h"
#include "engine/devui/PanelLayout.h"

namespace halvorn {

void CheatsPanel::Draw(DevCommands& commands) {
    PlaceNextPanel(4, 0.45f, 0.45f);
    // ImGui needs an End for each Begin, even when Begin returns false because the window is
    // collapsed.
    if (!ImGui::Begin("Cheats", &Open)) return ImGui::End();
    if (commands.Commands().empty()) ImGui::TextDisabled("The game has registered no commands.");
    // A callback may add or remove commands, so the one clicked runs after the list is drawn.
    std::function<void()> clicked;
    for (const std::string& section : commands.Sections()) {
        if (!ImGui::CollapsingHeader(section.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // ImGui makes widget ids from labels, so this scope lets two sections use the same label
        // without sharing a widget.
        ImGui::PushID(section.c_str());
        for (const DevCommand& command : commands.Commands()) {
            if (command.Section != section) continue;
            const char* label = command.Label.c_str();
            switch (command.Kind) {
                case DevCommandKind::Button:
                    if (ImGui::Button(label)) {
                        // `section` belongs to a list that is gone after the loop, so the closure
                        // holds copies of both strings.
                        clicked = [&commands, section, label = command.Label] {
                            commands.Press(section, label);
                        };
                    }
                    break;
                case DevCommandKind::Toggle: {
                    // Without a reader the box is drawn off each frame, so a click on it sends
                    // true.
                    bool on = command.ReadToggle && command.ReadToggle();
                    if (ImGui::Checkbox(label, &on)) {
                        clicked = [&commands, section, label = command.Label, on] {
                            commands.SetToggle(section, label, on);
                        };
                    }
                    break;
                }
                case DevCommandKind::Slider: {
                    float value = command.ReadValue ? command.ReadValue() : command.Minimum;
                    // Ctrl+click lets a developer type a number outside the slider's range;
                    // SetValue clamps it.
                    if (ImGui::SliderFloat(label, &value, command.Minimum, command.Maximum)) {
                        clicked = [&commands, section, label = command.Label, value] {
                            commands.SetValue(section, label, value);
                        };
                    }
                    break;
                }
            }
        }
        ImGui::PopID();
    }
    ImGui::End();
    if (clicked) clicked();
}

}  // namespace halvorn

#endif
