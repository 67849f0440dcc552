/*
 * Drains SDL's event queue and turns it into calls on one Input, which it points to but does not
 * own. Pump hands each event to Handle, which translates codes and coordinates and forwards them
 * at once; quit, focus and resize are collected in a PumpResult for the application. The lists of
 * held keys and touches let a loss of focus release them. SDL reports buttons and axes for opened
 * controllers, so the device events maintain a list of open handles that the destructor closes.
 */
#include "engine/input/SdlInputPump.h"

#include <SDL.h>

#include <algorithm>

namespace halvorn {

namespace {

// Each range relies on KeyCode numbering its letters, digits 1 to 9 and function keys in the same
// unbroken order as SDL: SDL_SCANCODE_C is A + 2 and becomes KeyCode::A + 2. Keys without a
// counterpart give nullopt, which Handle ignores.
std::optional<KeyCode> KeyOf(SDL_Scancode code) {
    // Scan codes, not key symbols: movement keys stay where the fingers are on any keyboard layout.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL numbers mouse buttons from 1 (left, middle, right); ours are 0 left, 1 right, 2 middle.
int PointerButtonOf(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The int16 range is lopsided: 32767 gives exactly 1, but -32768 gives about -1.00003, which the
// clamp brings back to -1.
float AxisValue(int16_t raw) {
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

}  // namespace

// Must run while SDL's game controller subsystem is still up, because shutting that down frees the
// controllers these handles point to.
SdlInputPump::~SdlInputPump() {
    for (void* controller : _controllers)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

// The result starts fresh per call and later events overwrite earlier ones: focus lost and
// regained within one pump reports Focused as true, though the release on loss has already
// happened.
PumpResult SdlInputPump::Pump() {
    PumpResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, result);
    return result;
}

Vector2 SdlInputPump::PixelScale(uint32_t windowId) const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window == nullptr) return Vector2::One();
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    // Dividing by a zero size, or scaling by one, would ruin the position, so the scale falls back
    // to 1. Otherwise a window of 800 x 600 points with 1600 x 1200 drawable pixels gives (2, 2).
    if (width <= 0 || height <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return Vector2::One();
    return {static_cast<float>(pixelWidth) / static_cast<float>(width),
            static_cast<float>(pixelHeight) / static_cast<float>(height)};
}

// Scales first and flips second, because ScreenHeight is in drawable pixels while y comes in
// window points. With a scale of 2 and a screen height of 1200, y = 100 becomes 1200 - 200 = 1000.
Vector2 SdlInputPump::ToScreen(uint32_t windowId, int x, int y) const {
    const Vector2 scale = PixelScale(windowId);
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(_input->ScreenHeight()) - static_cast<float>(y) * scale.y};
}

void SdlInputPump::ReleaseEverything() {
    for (KeyCode key : _heldKeys) _input->SetKey(key, false);
    _heldKeys.clear();
    for (int button = 0; button < Input::POINTER_BUTTONS; ++button) _input->SetPointerButton(button, false);
    for (int64_t id : _heldTouches) _input->TouchUp(id, _input->PointerPosition());
    _heldTouches.clear();
    _input->ReleaseGamepad();
}

// Takes a device index, as the added event carries, whereas CloseController takes an instance id.
// A device SDL has no controller mapping for, or one that fails to open, is left out of the list.
void SdlInputPump::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        _controllers.push_back(controller);
}

void SdlInputPump::CloseController(int32_t instanceId) {
    auto found = std::find_if(_controllers.begin(), _controllers.end(), [instanceId](void* controller) {
        return SDL_JoystickInstanceID(
                   SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(controller))) == instanceId;
    });
    if (found == _controllers.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(*found));
    _controllers.erase(found);
    // The controllers share one gamepad state, so unplugging one lets go of whatever any of them
    // held.
    _input->ReleaseGamepad();
}

void SdlInputPump::Handle(const SDL_Event& event, PumpResult& result) {
    switch (event.type) {
        case SDL_QUIT:
            result.QuitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    ReleaseEverything();
                    result.Focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    result.Focused = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Drawable pixels are asked for because the event's own data1 and data2 are in
                    // window points; those serve when the window can no longer be found. A zero
                    // size is not passed on, yet Resized is still set.
                    if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                        int width = 0;
                        int height = 0;
                        SDL_GL_GetDrawableSize(window, &width, &height);
                        if (width > 0 && height > 0) _input->SetScreenSize(width, height);
                    } else if (event.window.data1 > 0 && event.window.data2 > 0) {
                        _input->SetScreenSize(event.window.data1, event.window.data2);
                    }
                    result.Resized = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<KeyCode> key = KeyOf(event.key.keysym.scancode);
            if (!key) break;
            const bool down = event.type == SDL_KEYDOWN;
            _input->SetKey(*key, down);
            // Key repeat sends more downs for a key already held; erasing before adding keeps it
            // in the list at most once.
            std::erase(_heldKeys, *key);
            if (down) _heldKeys.push_back(*key);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _input->SetPointerPosition(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = PointerButtonOf(event.button.button);
            if (button < 0) break;
            // Position before button, so that a press or release counts where it happened and not
            // at the last motion.
            _input->SetPointerPosition(ToScreen(event.button.windowID, event.button.x, event.button.y));
            _input->SetPointerButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top left: y = 0.25 on
            // a screen 1200 high becomes 0.75 * 1200 = 900.
            const Vector2 pixels{event.tfinger.x * static_cast<float>(_input->ScreenWidth()),
                                 (1.0f - event.tfinger.y) * static_cast<float>(_input->ScreenHeight())};
            const int64_t id = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                _input->TouchDown(id, pixels);
                _heldTouches.push_back(id);
            } else if (event.type == SDL_FINGERMOTION) {
                _input->TouchMoved(id, pixels);
            } else {
                _input->TouchUp(id, pixels);
                std::erase(_heldTouches, id);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The cast needs GamepadButton to follow SDL's button numbering; buttons from Count
            // upward are dropped.
            if (event.cbutton.button < static_cast<int>(GamepadButton::Count))
                _input->SetGamepadButton(static_cast<GamepadButton>(event.cbutton.button),
                                         event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis >= static_cast<int>(GamepadAxis::Count)) break;  // the triggers
            const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
            // Converting before the sign flip matters: -32768 has no positive counterpart in
            // int16, whereas the clamped -1 simply turns into 1.
            float value = AxisValue(event.caxis.value);
            // SDL counts stick y downward; the game reads forward as positive.
            if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
            _input->SetGamepadAxis(axis, value);
            break;
        }
        default:
            break;
    }
}

}  // namespace halvorn
