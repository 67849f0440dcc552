#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Button;

// One on/off setting of the settings panel, kept in the save store under SaveKey. The panel shows the
// button that changes it: TurnOnButton while it is off, TurnOffButton while it is on; both buttons bind
// Toggle.
class SettingsToggleRow : public Component {
public:
    Ref<Button> TurnOnButton;
    Ref<Button> TurnOffButton;
    std::string SaveKey;
    // Without a saved choice the row starts as the remote configuration says, else on.
    bool OnByDefaultFromRemote = false;

    static void Reflect(TypeBuilder<SettingsToggleRow>& builder);

    // Applies the saved choice (or the default) and saves it again.
    void Load();
    void Toggle();
    bool IsOn() const { return _isOn; }

protected:
    virtual void OnTurnedOn() = 0;
    virtual void OnTurnedOff() = 0;

private:
    void ShowButtons();

    bool _isOn = false;
};

}  // namespace halvorn
