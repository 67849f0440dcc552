#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/FrameLoop.h"
#include "engine/core/Result.h"

namespace halvorn {

struct WindowRunOptions {
    // Both lengths 0: until the window closes (offscreen: 60 frames).
    PlayOptions Play;
    int Width = 540;  // portrait, like the phone
    int Height = 960;
    // Draws into a window nobody sees (SDL's offscreen driver), in frames of exactly 1/60 s, without
    // sound: for screenshots and measurements.
    bool Offscreen = false;
    // Where the picture of the last frame goes as a PNG, if anywhere.
    std::optional<std::filesystem::path> Screenshot;
    // When the process began, for the time to the first frame.
    std::chrono::steady_clock::time_point StartedAt = std::chrono::steady_clock::now();
};

// Plays the game in a window until it is closed (or the frames or seconds asked for have run): input
// from mouse, touch, keys and game controllers, the picture with its interface, sound from the main
// camera, the developer panels on F1 in development builds. Losing focus pauses the game as going to
// the background does on a phone; closing the window quits it as the game quits, so that what is saved
// on quitting is saved. Prints a summary with the frame figures at the end and returns the exit code;
// an error, before any game was started, when no window or renderer can be had here.
Result<int> RunWindow(const WindowRunOptions& options);

}  // namespace halvorn
