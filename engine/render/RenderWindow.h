#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/RgbaImage.h"

namespace halvorn {

struct RenderWindowSettings {
    int Width = 540;  // portrait, like the phone
    int Height = 960;
    std::string Title = "Halvorn";
    // No window on any display: SDL's offscreen driver, which gives EGL on Mesa without an X server.
    bool Offscreen = false;
    bool Vsync = true;
    bool Resizable = true;
};

// An SDL window (or an offscreen surface) with a current OpenGL ES 3.0 context. One at a time.
class RenderWindow {
public:
    // A clear error when SDL, the window or the context cannot be had (no display, no ES 3.0).
    static Result<std::unique_ptr<RenderWindow>> Open(const RenderWindowSettings& settings);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    // The drawable size in pixels, which is what the game's screen is (it may differ from the window
    // size on high-density displays).
    int Width() const;
    int Height() const;
    bool IsOffscreen() const { return _offscreen; }
    // The GL version and renderer strings, for the log and the report.
    std::string Description() const;

    // Shows the frame drawn since the last call.
    void Present();
    // Waits until the GPU has drawn everything asked of it (for timing a frame).
    void Finish() const;
    // The framebuffer as it is now: call after rendering and before Present.
    RgbaImage ReadPixels() const;
    Status WriteScreenshot(const std::filesystem::path& path) const;

private:
    RenderWindow() = default;

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    bool _offscreen = false;
};

}  // namespace halvorn
