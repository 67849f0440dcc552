#pragma once

#include "engine/services/HapticDevice.h"

namespace halvorn {

// The game's one way to vibrate. The global switch is the player's setting (the haptics settings row
// sets it from the saved choice); while it is off, or while the remote configuration turns haptics off,
// nothing plays. Every world starts with the switch on.
class Haptics {
public:
    static void Trigger(HapticTypes kind);
    static bool IsEnabled() { return _isEnabled; }
    static void ToggleHaptics() { _isEnabled = !_isEnabled; }
    static void SetEnabled(bool enabled) { _isEnabled = enabled; }

private:
    inline static bool _isEnabled = true;
};

}  // namespace halvorn
