#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/ButtonStates.h"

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

std::string_view ToString(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);

// Pad buttons and axes are numbered as SDL numbers them, so its event pump passes them straight through.
enum class GamepadButton : int32_t {
    A, B, X, Y,
    Back, Guide, Start,
    LeftStick, RightStick,
    LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

enum class GamepadAxis : int32_t { LeftX, LeftY, RightX, RightY, Count };
enum class GamepadStick : int32_t { Left, Right };

// Began and Ended each show for exactly one frame, also for a touch that went down and up between two
// frames (Began in one, Ended in the next).
enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;       // pixels
    Vector2 DeltaPosition;  // since the previous frame; zero in the frame it began
};

// The input state the game reads, sampled once at the start of each frame. The platform (or a test)
// writes the raw state at any time, one call per device event; edges ("went down this frame") are
// worked out at sampling, so a press shows as down in exactly one frame however long it is held, and
// a press released before the frame is sampled is still seen.
//
// Screen positions are pixels from the bottom-left corner, y up, so that dragging up reads as up for
// the joystick and the crosshair. A window backend that counts from the top flips y once when it feeds
// these setters (y = height - y), and scales normalised touch coordinates by the screen size. Gamepad
// axes are in [-1, 1] with y up (pushing the stick forward is positive); a backend that reports y down
// negates it. Mouse events a backend synthesises from touches must be dropped: touches arrive here
// themselves, and the first one already drives the primary pointer.
class Input {
public:
    static constexpr int POINTER_BUTTONS = 3;
    static constexpr int MAX_TOUCHES = 10;
    // The resolution the game's layout is authored for (portrait); the headless screen has this size.
    static constexpr int REFERENCE_SCREEN_WIDTH = 1242;
    static constexpr int REFERENCE_SCREEN_HEIGHT = 2208;
    // Sticks rest a little off centre; below this deflection they read exactly zero.
    static constexpr float GAMEPAD_DEAD_ZONE = 0.2f;

    // Whether a screen point lies on an interface widget, so that presses there are not game input.
    using WidgetHitTest = std::function<bool(Vector2 pixels)>;

    void SetKey(KeyCode key, bool down);
    void SetPointerButton(int button, bool down);
    void SetPointerPosition(Vector2 pixels) { _rawPointerPosition = pixels; }
    // A press and release that both happen between two samples.
    void TapKey(KeyCode key);
    void TapPointer(int button = 0);

    // Fingers, by the platform's finger id. A finger that goes down while no primary finger is held
    // becomes the primary pointer (button 0 and the pointer position) until it lifts. Other fingers
    // never take over a press, so lifting the first of two fingers cannot make the joystick jump.
    void TouchDown(int64_t id, Vector2 pixels);
    void TouchMoved(int64_t id, Vector2 pixels);
    void TouchUp(int64_t id, Vector2 pixels);

    void SetGamepadButton(GamepadButton button, bool down);
    void SetGamepadAxis(GamepadAxis axis, float value);
    // The pad was unplugged: everything it held lets go.
    void ReleaseGamepad();

    // Ignored, with a warning, unless both are positive.
    void SetScreenSize(int width, int height);
    void SetWidgetHitTest(WidgetHitTest test) { _widgetHitTest = std::move(test); }

    void Sample();

    bool GetKey(KeyCode key) const { return Valid(key) && _keys.Held(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && _keys.WentDown(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && _keys.WentUp(Index(key)); }

    // Button 0 is the primary pointer: the left mouse button or the primary finger.
    bool GetPointerButton(int button) const;
    bool GetPointerButtonDown(int button) const;
    bool GetPointerButtonUp(int button) const;
    Vector2 PointerPosition() const { return _pointerPosition; }

    int TouchCount() const { return _touchCount; }
    // In the order the fingers went down; an index outside [0, TouchCount()) gives an ended touch.
    const Touch& GetTouch(int index) const;

    bool GetGamepadButton(GamepadButton button) const {
        return ValidPad(button) && _padButtons.Held(PadIndex(button));
    }
    bool GetGamepadButtonDown(GamepadButton button) const {
        return ValidPad(button) && _padButtons.WentDown(PadIndex(button));
    }
    bool GetGamepadButtonUp(GamepadButton button) const {
        return ValidPad(button) && _padButtons.WentUp(PadIndex(button));
    }
    // Dead zone removed and the rest rescaled, so the stick reads 0 at rest and reaches length 1.
    Vector2 GetGamepadStick(GamepadStick stick) const;
    // As the platform last set it, before the dead zone: what a recording keeps to play the stick again.
    float RawGamepadAxis(GamepadAxis axis) const {
        const auto index = static_cast<size_t>(axis);
        return index < PAD_AXIS_COUNT ? _rawAxes[index] : 0.0f;
    }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // Screen sizes relative to the reference resolution, the smaller of the two ratios, so that sizes
    // authored for the reference screen keep their proportion on any screen, in either orientation.
    float ScreenScale() const;
    bool IsOverWidget(Vector2 pixels) const { return _widgetHitTest && _widgetHitTest(pixels); }

private:
    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
    static constexpr size_t PAD_BUTTON_COUNT = static_cast<size_t>(GamepadButton::Count);
    static constexpr size_t PAD_AXIS_COUNT = static_cast<size_t>(GamepadAxis::Count);
    // The primary finger is a pointer source of its own, next to the mouse buttons.
    static constexpr size_t PRIMARY_TOUCH_SLOT = POINTER_BUTTONS;
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t PadIndex(GamepadButton button) { return static_cast<size_t>(button); }
    static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
    static bool ValidPad(GamepadButton button) {
        return button >= GamepadButton::A && button < GamepadButton::Count;
    }
    static bool ValidButton(int button) { return button >= 0 && button < POINTER_BUTTONS; }

    struct RawTouch {
        int64_t Id = 0;
        Vector2 Position;
        Vector2 SampledPosition;
        bool Held = false;
        bool Sampled = false;  // shown to the frame at least once
        bool Primary = false;
    };
    RawTouch* FindHeldTouch(int64_t id);
    void SampleTouches();

    ButtonStates<KEY_COUNT> _keys;
    ButtonStates<POINTER_BUTTONS + 1> _pointer;
    ButtonStates<PAD_BUTTON_COUNT> _padButtons;
    bool _primaryHeld = false;
    bool _primaryWasHeld = false;
    Vector2 _rawPointerPosition{0, 0};
    Vector2 _pointerPosition{0, 0};

    std::array<RawTouch, MAX_TOUCHES> _rawTouches{};
    int _rawTouchCount = 0;
    std::array<Touch, MAX_TOUCHES> _touches{};
    int _touchCount = 0;

    std::array<float, PAD_AXIS_COUNT> _rawAxes{};
    std::array<Vector2, 2> _sticks{};

    int _screenWidth = REFERENCE_SCREEN_WIDTH;
    int _screenHeight = REFERENCE_SCREEN_HEIGHT;
    WidgetHitTest _widgetHitTest;
};

}  // namespace halvorn
