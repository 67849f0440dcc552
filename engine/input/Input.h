#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace halvorn {

// clang-format off
enum class KeyCode : int32_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

std::string_view ToString(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);

// The input state the game reads, sampled once at the start of each frame. The platform (or a test)
// writes the raw state at any time; edges ("went down this frame") are worked out at sampling, so a
// press shows as down in exactly one frame however long it is held.
class Input {
public:
    static constexpr int POINTER_BUTTONS = 3;

    void SetKey(KeyCode key, bool down);
    void SetPointerButton(int button, bool down);
    void SetPointerPosition(Vector2 position) { _rawPointerPosition = position; }
    // A press and release that both happen between two samples still count as one press.
    void TapKey(KeyCode key);
    void TapPointer(int button = 0);

    void Sample();

    bool GetKey(KeyCode key) const { return Valid(key) && _current[Index(key)]; }
    bool GetKeyDown(KeyCode key) const {
        return Valid(key) && _current[Index(key)] && !_previous[Index(key)];
    }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && !_current[Index(key)] && _previous[Index(key)]; }
    bool GetPointerButton(int button) const { return ValidButton(button) && _pointer[button]; }
    bool GetPointerButtonDown(int button) const {
        return ValidButton(button) && _pointer[button] && !_previousPointer[button];
    }
    bool GetPointerButtonUp(int button) const {
        return ValidButton(button) && !_pointer[button] && _previousPointer[button];
    }
    Vector2 PointerPosition() const { return _pointerPosition; }

private:
    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static bool ValidButton(int button) { return button >= 0 && button < POINTER_BUTTONS; }

    std::array<bool, KEY_COUNT> _raw{};
    std::array<bool, KEY_COUNT> _tapped{};
    std::array<bool, KEY_COUNT> _current{};
    std::array<bool, KEY_COUNT> _previous{};
    std::array<bool, POINTER_BUTTONS> _rawPointer{};
    std::array<bool, POINTER_BUTTONS> _tappedPointer{};
    std::array<bool, POINTER_BUTTONS> _pointer{};
    std::array<bool, POINTER_BUTTONS> _previousPointer{};
    Vector2 _rawPointerPosition{0, 0};
    Vector2 _pointerPosition{0, 0};
};

}  // namespace halvorn
