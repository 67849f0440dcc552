#pragma once

#include <chrono>

namespace halvorn {

// One buzz of a gamepad's motors.
struct RumbleEffect {
    float Strength = 0.0f;  // 0..1 of the motors' full power
    std::chrono::milliseconds Duration{0};

    friend bool operator==(const RumbleEffect&, const RumbleEffect&) = default;
};

// The gamepad whose motors haptics drive: SDL's game controllers on the desktop, a fake in tests (CI has
// no gamepad).
class GamepadRumble {
public:
    virtual ~GamepadRumble() = default;
    // Starts the effect, replacing one still running; without a pad that can rumble, nothing happens.
    virtual void Rumble(const RumbleEffect& effect) = 0;
};

}  // namespace halvorn
