/*
 * Opens an SDL window, or a hidden one on SDL's offscreen driver, with an OpenGL ES 3.0 context,
 * and reads its pixels back for screenshots. Open makes the object as soon as video is up, so that
 * its destructor undoes whatever was reached when a later step fails. Sizes and pixels are asked
 * of SDL and GL at each call, so they follow a resized window.
 */
#include "engine/render/RenderWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>

namespace halvorn {

namespace {

SDL_Window* AsWindow(void* window) {
    return static_cast<SDL_Window*>(window);
}

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

Result<std::unique_ptr<RenderWindow>> RenderWindow::Open(const RenderWindowSettings& settings) {
    using Opened = Result<std::unique_ptr<RenderWindow>>;
    if (settings.Width <= 0 || settings.Height <= 0)
        return Opened::Error("window size " + std::to_string(settings.Width) + " x " +
                             std::to_string(settings.Height) + " is not positive");
    // Without this hint SDL handles SIGINT and SIGTERM itself and turns them into quit events.
    // Both hints must be set before video starts, which is when SDL reads them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (settings.Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // No RenderWindow exists yet whose destructor would reset the hint, so it is done here.
        if (settings.Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return Opened::Error(SdlError("no video device"));
    }
    std::unique_ptr<RenderWindow> window(new RenderWindow());
    window->_offscreen = settings.Offscreen;

    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.Offscreen) flags |= SDL_WINDOW_HIDDEN;
    window->_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.Width, settings.Height, flags);
    // The message is built before the window object is destroyed, so SDL's error text is still
    // that of the failed call.
    if (window->_window == nullptr) return Opened::Error(SdlError("cannot open a window"));
    window->_context = SDL_GL_CreateContext(AsWindow(window->_window));
    if (window->_context == nullptr) return Opened::Error(SdlError("cannot get an OpenGL ES 3.0 context"));
    // A driver may give another version than the one asked for. The search accepts any 3.x, such
    // as "OpenGL ES 3.2", and turns down "OpenGL ES 2.0".
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::strstr(version, "OpenGL ES 3") == nullptr)
        return Opened::Error(std::string("the context is not OpenGL ES 3 (") + (version ? version : "none") +
                             ")");
    // A driver without vsync still renders; only the pacing is lost.
    if (!settings.Offscreen) SDL_GL_SetSwapInterval(settings.Vsync ? 1 : 0);
    return Opened::Ok(std::move(window));
}

RenderWindow::~RenderWindow() {
    // The context goes before its window and the video subsystem after both. The null checks cover
    // an Open that gave up halfway.
    if (_context != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window != nullptr) SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (_offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

int RenderWindow::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &width, nullptr);
    return width;
}

int RenderWindow::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), nullptr, &height);
    return height;
}

std::string RenderWindow::Description() const {
    const auto text = [](GLenum name) {
        const char* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void RenderWindow::Present() {
    SDL_GL_SwapWindow(AsWindow(_window));
}

void RenderWindow::Finish() const {
    glFinish();
}

RgbaImage RenderWindow::ReadPixels() const {
    RgbaImage image;
    image.Width = Width();
    image.Height = Height();
    const size_t row = static_cast<size_t>(image.Width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.Height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are read without padding, as the buffer's size assumes; an alignment of 8 would pad
    // rows of an odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.Pixels.resize(bottomUp.size());
    // GL gives the bottom row first and the image wants the top one first: at a height of 960, row
    // 0 is copied from row 959.
    for (int y = 0; y < image.Height; ++y) {
        std::memcpy(image.Pixels.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(image.Height - 1 - y) * row, row);
    }
    // A screen is opaque, whatever alpha the blending left in the framebuffer.
    for (size_t i = 3; i < image.Pixels.size(); i += 4) image.Pixels[i] = 255;
    return image;
}

Status RenderWindow::WriteScreenshot(const std::filesystem::path& path) const {
    return WritePng(path, ReadPixels());
}

}  // namespace halvorn
