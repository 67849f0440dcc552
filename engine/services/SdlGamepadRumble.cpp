#include "engine/services/SdlGamepadRumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace halvorn {

namespace {

SDL_GameController* AsPad(void* handle) {
    return static_cast<SDL_GameController*>(handle);
}

Uint16 MotorPower(float strength) {
    const float clamped = std::clamp(strength, 0.0f, 1.0f);
    return static_cast<Uint16>(std::lround(clamped * std::numeric_limits<Uint16>::max()));
}

}  // namespace

SdlGamepadRumble::SdlGamepadRumble() {
    // The game handles interrupts itself (a quit that saves); SDL's own handlers would turn them into
    // events that nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Gamepad rumble is off: SDL's game controllers cannot start (") +
                     SDL_GetError() + ")");
        return;
    }
    _started = true;
}

SdlGamepadRumble::~SdlGamepadRumble() {
    if (!_started) return;
    ClosePad();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepadRumble::Rumble(const RumbleEffect& effect) {
    if (!_started) return;
    // Without a window nobody pumps SDL's events, so pads come and go only in its controller update.
    SDL_GameControllerUpdate();
    SDL_GameController* pad = AsPad(OpenPad());
    if (pad == nullptr) return;
    const Uint16 power = MotorPower(effect.Strength);
    const auto milliseconds = static_cast<Uint32>(
        std::clamp<int64_t>(effect.Duration.count(), 0, std::numeric_limits<Uint32>::max()));
    // SDL would keep a rumble without a duration running for good.
    if (power == 0 || milliseconds == 0) return;
    // A pad without motors refuses; that is no fault of the game's.
    if (SDL_GameControllerRumble(pad, power, power, milliseconds) != 0) return;
    _rumbling = true;
    _rumbleEndsAt = SDL_GetTicks64() + milliseconds;
}

void SdlGamepadRumble::Update() {
    if (!_rumbling) return;
    // Read before the update, whose own reading is later: once this one is past the end, SDL's is too,
    // and the update has stopped the motors.
    const uint64_t now = SDL_GetTicks64();
    SDL_GameControllerUpdate();
    if (now > _rumbleEndsAt) _rumbling = false;
}

void* SdlGamepadRumble::OpenPad() {
    if (SDL_GameController* open = SDL_GameControllerFromInstanceID(_padId)) {
        if (SDL_GameControllerGetAttached(open)) return open;
        ClosePad();
    }
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(index);
        if (pad == nullptr) continue;
        _padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        return pad;
    }
    return nullptr;
}

void SdlGamepadRumble::ClosePad() {
    if (SDL_GameController* open = SDL_GameControllerFromInstanceID(_padId)) SDL_GameControllerClose(open);
    _padId = -1;
    _rumbling = false;
}

}  // namespace halvorn
