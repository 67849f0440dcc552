#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace halvorn {

// What the window told the application this pump, besides input.
struct PumpResult {
    bool QuitRequested = false;
    // Set when focus changed: false when the window lost it (treat as the app going to the background).
    std::optional<bool> Focused;
    // Set when the drawable size changed; the Input's screen size already follows it.
    bool Resized = false;
};

// Feeds SDL's events into an Input: mouse, touch, keys and game controllers, with y flipped to the
// bottom-left origin, positions in drawable pixels and touch coordinates scaled to the screen. Mouse
// events SDL makes up from touches are dropped (the touches arrive themselves). When the window loses
// focus everything held is let go, since its releases will never arrive.
class SdlInputPump {
public:
    explicit SdlInputPump(Input& input) : _input(&input) {}
    ~SdlInputPump();
    SdlInputPump(const SdlInputPump&) = delete;
    SdlInputPump& operator=(const SdlInputPump&) = delete;

    // Every event waiting in SDL's queue. Needs SDL's video (or events) subsystem running.
    PumpResult Pump();
    // One event; for callers with their own loop, and for tests.
    void Handle(const SDL_Event& event, PumpResult& result);

private:
    // Window points to drawable pixels, per axis (1 without a window).
    Vector2 PixelScale(uint32_t windowId) const;
    Vector2 ToScreen(uint32_t windowId, int x, int y) const;
    void ReleaseEverything();
    void OpenController(int deviceIndex);
    void CloseController(int32_t instanceId);

    Input* _input;
    std::vector<KeyCode> _heldKeys;
    std::vector<int64_t> _heldTouches;
    std::vector<void*> _controllers;  // SDL_GameController
};

}  // namespace halvorn
