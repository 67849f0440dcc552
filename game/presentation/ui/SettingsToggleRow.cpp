/*
 * Carries one setting between the save store, its effect and its two buttons. Load works out the
 * starting choice and hands it to Toggle, which runs the effect hook, updates the buttons and
 * saves.
 */
#include "game/presentation/ui/SettingsToggleRow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/framework/EditorDebug.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void SettingsToggleRow::Load() {
    if (SaveKey.empty())
        EditorDebug::LogError("Settings row has no SaveKey; its choice is not kept", &GetGameObject());
    const bool byDefault = !OnByDefaultFromRemote || RemoteManager::Of(GetWorld()).IsSoundsOnByDefault;
    const SaveStore& store = GetWorld().Save();
    // HasKey tells a saved "off" from no choice at all. With an empty key the store is not asked.
    const bool stored =
        !SaveKey.empty() && store.HasKey(SaveKey) ? store.GetBool(SaveKey, byDefault) : byDefault;
    // Toggling from the opposite state applies the choice and writes it back.
    _isOn = !stored;
    // A stored true made _isOn false, so this flips it to true and calls OnTurnedOn. A default is
    // written back too, and from then on counts as the saved choice.
    Toggle();
}

void SettingsToggleRow::Toggle() {
    // Flipped first, because the buttons and the save below read the new value.
    _isOn = !_isOn;
    if (_isOn) {
        OnTurnedOn();
    } else {
        OnTurnedOff();
    }
    ShowButtons();
    if (!SaveKey.empty()) GetWorld().Save().SetBool(SaveKey, _isOn);
}

void SettingsToggleRow::ShowButtons() {
    if (Button* on = TurnOnButton.Get()) on->GetGameObject().SetActive(!_isOn);
    if (Button* off = TurnOffButton.Get()) off->GetGameObject().SetActive(_isOn);
}

void SettingsToggleRow::Reflect(TypeBuilder<SettingsToggleRow>& builder) {
    builder.Field("TurnOnButton", &SettingsToggleRow::TurnOnButton)
        .Field("TurnOffButton", &SettingsToggleRow::TurnOffButton)
        .Field("SaveKey", &SettingsToggleRow::SaveKey)
        .Field("OnByDefaultFromRemote", &SettingsToggleRow::OnByDefaultFromRemote)
        .Operation("Load", &SettingsToggleRow::Load)
        .Operation("Toggle", &SettingsToggleRow::Toggle);
}

}  // namespace halvorn
