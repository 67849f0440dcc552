#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class SettingsToggleRow;

// The settings panel: when it is made it finds every settings row below it, shown or not, and loads
// each, so the saved choices apply from the first frame, before anyone opens the panel.
class SettingsPanelController : public Component {
public:
    static void Reflect(TypeBuilder<SettingsPanelController>& builder);

    void OnCreate() override;

private:
    std::vector<Ref<SettingsToggleRow>> _settingsToggleButtons;
};

}  // namespace halvorn
