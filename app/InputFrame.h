#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"

namespace halvorn {

// What the game saw of the input in one frame, as levels: the keys, pointer buttons and pad buttons held,
// the pointer, the fingers and the pad's axes. Fed back frame by frame as raw levels, it gives the same
// sampled input again, edges included: a press released between two samples was seen held for a frame,
// and is fed as held for that frame.
struct InputFrame {
    struct Finger {
        int64_t Id = 0;
        TouchPhase Phase = TouchPhase::Began;
        Vector2 Position;
        bool operator==(const Finger&) const = default;
    };

    std::vector<KeyCode> Keys;  // held, in key order
    std::array<bool, Input::POINTER_BUTTONS> PointerButtons{};
    Vector2 Pointer;
    std::vector<Finger> Fingers;                                        // in the order they went down
    std::vector<GamepadButton> PadButtons;                              // held, in button order
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> Axes{};  // before the dead zone

    bool operator==(const InputFrame&) const = default;

    // After the frame's sampling.
    static InputFrame Capture(const Input& input);
    // Before the frame's sampling; `previous` is what was fed for the frame before (empty for the first),
    // `next` what comes after (none for the last).
    void FeedInto(Input& input, const InputFrame& previous, const InputFrame* next) const;
};

}  // namespace halvorn
