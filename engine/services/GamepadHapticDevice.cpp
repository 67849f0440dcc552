#include "engine/services/GamepadHapticDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace halvorn {

std::optional<RumbleEffect> GamepadHapticDevice::EffectOf(HapticTypes kind) {
    using std::chrono::milliseconds;
    // A pad's motors take some 20 ms to spin up, so nothing is shorter; the notification kinds are longer
    // than the impacts because the phone plays them as a pattern of taps, which one rumble stands for.
    switch (kind) {
        case HapticTypes::Selection:
            return RumbleEffect{0.15f, milliseconds(25)};
        case HapticTypes::Success:
            return RumbleEffect{0.45f, milliseconds(120)};
        case HapticTypes::Warning:
            return RumbleEffect{0.6f, milliseconds(160)};
        case HapticTypes::Failure:
            return RumbleEffect{0.8f, milliseconds(220)};
        case HapticTypes::LightImpact:
            return RumbleEffect{0.25f, milliseconds(40)};
        case HapticTypes::MediumImpact:
            return RumbleEffect{0.5f, milliseconds(60)};
        case HapticTypes::HeavyImpact:
            return RumbleEffect{0.9f, milliseconds(90)};
    }
    return std::nullopt;
}

void GamepadHapticDevice::Play(HapticTypes kind) {
    const std::optional<RumbleEffect> effect = EffectOf(kind);
    if (!effect) {
        Log::Warning("Haptics: " + FormatInt(static_cast<int32_t>(kind)) +
                     " is not a feedback kind (0 to 6); nothing played");
        return;
    }
    _gamepad.Rumble(*effect);
}

}  // namespace halvorn
