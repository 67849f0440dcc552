#pragma once

#include "game/presentation/ui/SettingsToggleRow.h"

namespace halvorn {

// The music channel; on only while the remote configuration lets the game make sound at all (the row
// then still shows on).
class MusicToggleRow : public SettingsToggleRow {
public:
    static void Reflect(TypeBuilder<MusicToggleRow>& builder);

protected:
    void OnTurnedOn() override;
    void OnTurnedOff() override;
};

// The sound-effect channel, under the same remote switch as the music.
class SfxToggleRow : public SettingsToggleRow {
public:
    static void Reflect(TypeBuilder<SfxToggleRow>& builder);

protected:
    void OnTurnedOn() override;
    void OnTurnedOff() override;
};

// Vibration; on only while the remote configuration lets the game vibrate.
class HapticsToggleRow : public SettingsToggleRow {
public:
    static void Reflect(TypeBuilder<HapticsToggleRow>& builder);

protected:
    void OnTurnedOn() override;
    void OnTurnedOff() override;
};

}  // namespace halvorn
