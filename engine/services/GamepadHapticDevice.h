#pragma once

#include <optional>

#include "engine/services/GamepadRumble.h"
#include "engine/services/HapticDevice.h"

namespace halvorn {

// The desktop's haptics: each feedback kind is a short rumble of the gamepad, as strong and as long as
// the phone's pattern for it feels.
class GamepadHapticDevice final : public HapticDevice {
public:
    explicit GamepadHapticDevice(GamepadRumble& gamepad) : _gamepad(gamepad) {}

    // A kind outside the seven (a number from data) plays nothing and is logged.
    void Play(HapticTypes kind) override;

    // The rumble of a kind; none for a number that is not one of the seven.
    static std::optional<RumbleEffect> EffectOf(HapticTypes kind);

private:
    GamepadRumble& _gamepad;
};

}  // namespace halvorn
