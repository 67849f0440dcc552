#pragma once

#include <cstdint>

#include "engine/services/GamepadRumble.h"

namespace halvorn {

// SDL's game controllers: the first attached pad that SDL knows as a game controller rumbles, both motors
// at the effect's strength. Only SDL's game-controller subsystem is started, which needs no display; a pad
// plugged in or pulled out while the game runs is noticed at the next rumble. No pad, or one without
// motors: nothing happens and nothing is logged.
class SdlGamepadRumble final : public GamepadRumble {
public:
    // A failure to start the subsystem is logged once; after it nothing ever rumbles.
    SdlGamepadRumble();
    ~SdlGamepadRumble() override;
    SdlGamepadRumble(const SdlGamepadRumble&) = delete;
    SdlGamepadRumble& operator=(const SdlGamepadRumble&) = delete;

    void Rumble(const RumbleEffect& effect) override;

    // SDL stops a rumble when its time is up in its controller update. A window's event pump runs that
    // every frame; a run without a window calls this once a frame instead. It costs nothing while no
    // rumble is running.
    void Update();

    bool IsStarted() const { return _started; }

private:
    // The open pad's SDL handle, opening the first attached one when there is none.
    void* OpenPad();
    void ClosePad();

    bool _started = false;
    int32_t _padId = -1;  // SDL's instance id of the open pad
    bool _rumbling = false;
    uint64_t _rumbleEndsAt = 0;  // SDL ticks, in milliseconds
};

}  // namespace halvorn
