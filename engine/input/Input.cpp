/*
 * Collects raw device events and turns them into the state that one frame reads. The setters write
 * only raw state: button changes go into ButtonStates, touches into a list in the order they went
 * down, and axes into an array. Sample then derives the frame's buttons, pointer, touches and
 * sticks from it, and most getters read those results, so a change shows only after the next
 * Sample. Screen size is the exception and applies at once.
 */
#include "engine/input/Input.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace halvorn {

namespace {

// Indexed by the numeric value of KeyCode, so the order here must follow the enum exactly.
constexpr std::string_view KEY_NAMES[] = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Tab",         "Backspace",
    "Delete",     "LeftArrow",   "RightArrow",
    "UpArrow",    "DownArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",
};
static_assert(std::size(KEY_NAMES) == static_cast<size_t>(KeyCode::Count), "every key needs its name");

}  // namespace

std::string_view ToString(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index < std::size(KEY_NAMES) ? KEY_NAMES[index] : std::string_view("None");
}

// Matching is exact and case-sensitive: "None" gives KeyCode::None, while an unknown name such as
// "a" gives nullopt.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (size_t i = 0; i < std::size(KEY_NAMES); ++i) {
        if (KEY_NAMES[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

void Input::SetKey(KeyCode key, bool down) {
    if (Valid(key)) _keys.Set(Index(key), down);
}

void Input::SetPointerButton(int button, bool down) {
    if (ValidButton(button)) _pointer.Set(static_cast<size_t>(button), down);
}

void Input::TapKey(KeyCode key) {
    if (Valid(key)) _keys.Tap(Index(key));
}

void Input::TapPointer(int button) {
    if (ValidButton(button)) _pointer.Tap(static_cast<size_t>(button));
}

// Skips touches that have lifted but still wait to be sampled, so an id that is used again at once
// starts a new touch.
Input::RawTouch* Input::FindHeldTouch(int64_t id) {
    for (int i = 0; i < _rawTouchCount; ++i) {
        if (_rawTouches[i].Held && _rawTouches[i].Id == id) return &_rawTouches[i];
    }
    return nullptr;
}

void Input::TouchDown(int64_t id, Vector2 pixels) {
    if (RawTouch* held = FindHeldTouch(id)) {
        // The platform lost this finger's lift; it is the same finger, moved.
        TouchMoved(held->Id, pixels);
        return;
    }
    if (_rawTouchCount == MAX_TOUCHES) {
        Log::Warning(
            "A touch went down with " + FormatInt(MAX_TOUCHES) + " fingers already down; it is ignored.",
            "Input");
        return;
    }
    bool primaryHeld = false;
    for (int i = 0; i < _rawTouchCount; ++i)
        primaryHeld = primaryHeld || (_rawTouches[i].Held && _rawTouches[i].Primary);
    RawTouch& touch = _rawTouches[_rawTouchCount++];
    touch = RawTouch{id, pixels, pixels, true, false, !primaryHeld};
    if (touch.Primary) {
        _rawPointerPosition = pixels;
        // The finger has its own slot beside the mouse buttons, so lifting it does not release a
        // mouse button that is still held.
        _pointer.Set(PRIMARY_TOUCH_SLOT, true);
    }
}

void Input::TouchMoved(int64_t id, Vector2 pixels) {
    RawTouch* touch = FindHeldTouch(id);
    if (!touch) return;
    touch->Position = pixels;
    if (touch->Primary) _rawPointerPosition = pixels;
}

void Input::TouchUp(int64_t id, Vector2 pixels) {
    RawTouch* touch = FindHeldTouch(id);
    if (!touch) return;
    touch->Position = pixels;
    // The entry stays in the list until SampleTouches has shown the touch as ended; removing it
    // here would lose that phase.
    touch->Held = false;
    if (touch->Primary) {
        _rawPointerPosition = pixels;
        _pointer.Set(PRIMARY_TOUCH_SLOT, false);
    }
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
    if (ValidPad(button)) _padButtons.Set(PadIndex(button), down);
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
    const auto index = static_cast<size_t>(axis);
    if (index >= PAD_AXIS_COUNT) return;
    // NaN and infinity become 0, so they never reach the length calculation in Sample.
    _rawAxes[index] = Mathf::IsFinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
}

void Input::ReleaseGamepad() {
    _padButtons.ReleaseAll();
    _rawAxes.fill(0.0f);
}

void Input::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size " + FormatInt(width) + " x " + FormatInt(height) +
                         " is not a screen; keeping " + FormatInt(_screenWidth) + " x " +
                         FormatInt(_screenHeight) + ".",
                     "Input");
        return;
    }
    _screenWidth = width;
    _screenHeight = height;
}

float Input::ScreenScale() const {
    // On a 2208 x 1242 landscape screen the ratios are about 1.78 and 0.5625, so the scale is
    // 0.5625.
    return Mathf::Min(static_cast<float>(_screenWidth) / REFERENCE_SCREEN_WIDTH,
                      static_cast<float>(_screenHeight) / REFERENCE_SCREEN_HEIGHT);
}

bool Input::GetPointerButton(int button) const {
    if (button == 0) return _primaryHeld;
    return ValidButton(button) && _pointer.Held(static_cast<size_t>(button));
}

bool Input::GetPointerButtonDown(int button) const {
    // The edge comes from mouse and finger combined: if a finger goes down while the left button
    // is already held, no second press is reported.
    if (button == 0) return _primaryHeld && !_primaryWasHeld;
    return ValidButton(button) && _pointer.WentDown(static_cast<size_t>(button));
}

bool Input::GetPointerButtonUp(int button) const {
    if (button == 0) return !_primaryHeld && _primaryWasHeld;
    return ValidButton(button) && _pointer.WentUp(static_cast<size_t>(button));
}

const Touch& Input::GetTouch(int index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const Touch NO_TOUCH{0, TouchPhase::Ended, {}, {}};
    return index >= 0 && index < _touchCount ? _touches[static_cast<size_t>(index)] : NO_TOUCH;
}

Vector2 Input::GetGamepadStick(GamepadStick stick) const {
    const auto index = static_cast<size_t>(stick);
    return index < _sticks.size() ? _sticks[index] : Vector2::Zero();
}

void Input::SampleTouches() {
    _touchCount = 0;
    int kept = 0;
    for (int i = 0; i < _rawTouchCount; ++i) {
        RawTouch& raw = _rawTouches[i];
        Touch& touch = _touches[_touchCount++];
        touch.Id = raw.Id;
        touch.Position = raw.Position;
        touch.DeltaPosition = raw.Sampled ? raw.Position - raw.SampledPosition : Vector2::Zero();
        // Unsampled is tested before lifted, so a tap that fits between two samples gives Began
        // now. Its entry is kept, and the next sample finds it sampled and not held and gives
        // Ended.
        if (!raw.Sampled)
            touch.Phase = TouchPhase::Began;
        else if (!raw.Held)
            touch.Phase = TouchPhase::Ended;
        else
            touch.Phase = touch.DeltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        const bool ended = touch.Phase == TouchPhase::Ended;
        raw.Sampled = true;
        raw.SampledPosition = raw.Position;
        // Compacts the list in place and keeps its order. The write index never passes the read
        // index, so no unread touch is overwritten.
        if (!ended) _rawTouches[kept++] = raw;
    }
    _rawTouchCount = kept;
}

void Input::Sample() {
    _keys.Sample();
    _pointer.Sample();
    _padButtons.Sample();
    _primaryWasHeld = _primaryHeld;
    // Needs _pointer sampled first, and the old value saved in _primaryWasHeld, or the down and up
    // edges of button 0 would be wrong.
    _primaryHeld = _pointer.Held(0) || _pointer.Held(PRIMARY_TOUCH_SLOT);
    _pointerPosition = _rawPointerPosition;
    SampleTouches();
    for (size_t stick = 0; stick < _sticks.size(); ++stick) {
        // Axes are stored in x, y pairs per stick: stick 0 reads axes 0 and 1, stick 1 reads 2 and
        // 3.
        const Vector2 raw{_rawAxes[2 * stick], _rawAxes[2 * stick + 1]};
        const float length = raw.Length();
        // This branch also keeps a zero length away from the division below.
        if (length <= GAMEPAD_DEAD_ZONE) {
            _sticks[stick] = Vector2::Zero();
        } else {
            // Rescaling from the edge of the dead zone avoids a jump there: a length of 0.6
            // becomes 0.4 / 0.8 = 0.5. The cap matters on diagonals, where axes of 1 and 1 have a
            // length of about 1.41 and are brought back to 1. Direction is kept, since both
            // components are multiplied by the same factor.
            const float scaled = Mathf::Min((length - GAMEPAD_DEAD_ZONE) / (1.0f - GAMEPAD_DEAD_ZONE), 1.0f);
            _sticks[stick] = raw * (scaled / length);
        }
    }
}

}  // namespace halvorn
