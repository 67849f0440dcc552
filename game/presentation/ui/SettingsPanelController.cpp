/*
 * Gathers the toggle rows under the panel when it is created and has each one load its state.
 */
#include "game/presentation/ui/SettingsPanelController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/ui/SettingsToggleRow.h"

namespace halvorn {

void SettingsPanelController::OnCreate() {
    _settingsToggleButtons.clear();
    for (SettingsToggleRow* row : GetGameObject().GetComponentsInChildren<SettingsToggleRow>(true)) {
        // Kept as a handle, so a row destroyed later reads as empty instead of dangling.
        _settingsToggleButtons.push_back(row->Handle<SettingsToggleRow>());
        row->Load();
    }
}

void SettingsPanelController::Reflect(TypeBuilder<SettingsPanelController>&) {}

}  // namespace halvorn
