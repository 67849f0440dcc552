#pragma once

#include <cstdint>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace halvorn {

// The seven feedback kinds of the phone's haptics package; the numbers are data.
enum class HapticTypes : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

// Whatever vibrates: the phone's motor, a gamepad's rumble, or nothing.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticTypes kind) = 0;

    static HapticDevice& Fallback();
};

using Haptic = ServiceSlot<HapticDevice>;

// Keeps every kind it was asked to play, in order.
class RecordingHapticDevice : public HapticDevice {
public:
    std::vector<HapticTypes> Played;
    void Play(HapticTypes kind) override { Played.push_back(kind); }
};

}  // namespace halvorn
