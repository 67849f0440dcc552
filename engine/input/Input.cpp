#include "engine/input/Input.h"

namespace halvorn {

namespace {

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

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (size_t i = 0; i < std::size(KEY_NAMES); ++i) {
        if (KEY_NAMES[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

void Input::SetKey(KeyCode key, bool down) {
    if (Valid(key)) _raw[Index(key)] = down;
}

void Input::SetPointerButton(int button, bool down) {
    if (ValidButton(button)) _rawPointer[button] = down;
}

void Input::TapKey(KeyCode key) {
    if (Valid(key)) _tapped[Index(key)] = true;
}

void Input::TapPointer(int button) {
    if (ValidButton(button)) _tappedPointer[button] = true;
}

void Input::Sample() {
    _previous = _current;
    for (size_t i = 0; i < KEY_COUNT; ++i) {
        // A tap is down for the frame it is sampled in; if the key was already shown down, it shows
        // up for one frame first so that its edge is not lost.
        _current[i] = _raw[i] || (_tapped[i] && !_previous[i]);
        _tapped[i] = _tapped[i] && _previous[i] && !_raw[i];
    }
    _previousPointer = _pointer;
    for (int b = 0; b < POINTER_BUTTONS; ++b) {
        _pointer[b] = _rawPointer[b] || (_tappedPointer[b] && !_previousPointer[b]);
        _tappedPointer[b] = _tappedPointer[b] && _previousPointer[b] && !_rawPointer[b];
    }
    _pointerPosition = _rawPointerPosition;
}

}  // namespace halvorn
