/*
 * Supplies the effects behind the on/off rows. SettingsToggleRow::Toggle flips the state and then
 * calls one of these hooks; turning on consults the remote configuration, turning off does not.
 * Load ends in Toggle, so the same hooks also apply the saved choice at start.
 */
#include "game/presentation/ui/SettingsRows.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/presentation/AudioManager.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void MusicToggleRow::OnTurnedOn() {
    // The setter takes muted rather than enabled, hence the negation: IsSoundsActive true gives
    // SetMusicMuted(false).
    AudioManager::SetMusicMuted(!RemoteManager::Of(GetWorld()).IsSoundsActive);
}

void MusicToggleRow::OnTurnedOff() {
    AudioManager::SetMusicMuted(true);
}

void MusicToggleRow::Reflect(TypeBuilder<MusicToggleRow>& builder) {
    builder.Base<SettingsToggleRow>();
}

void SfxToggleRow::OnTurnedOn() {
    AudioManager::SetSoundMuted(!RemoteManager::Of(GetWorld()).IsSoundsActive);
}

void SfxToggleRow::OnTurnedOff() {
    AudioManager::SetSoundMuted(true);
}

void SfxToggleRow::Reflect(TypeBuilder<SfxToggleRow>& builder) {
    builder.Base<SettingsToggleRow>();
}

void HapticsToggleRow::OnTurnedOn() {
    Haptics::Of(GetWorld()).SetEnabled(RemoteManager::Of(GetWorld()).IsHapticsActive);
}

void HapticsToggleRow::OnTurnedOff() {
    Haptics::Of(GetWorld()).SetEnabled(false);
}

void HapticsToggleRow::Reflect(TypeBuilder<HapticsToggleRow>& builder) {
    builder.Base<SettingsToggleRow>();
}

}  // namespace halvorn
