/*
 * Runs the developer panels in an ImGui context of their own, fed by SDL events and drawn by the
 * overlay's renderer. Create starts the context, the SDL backend and the renderer in that order,
 * and the destructor takes them down in reverse. Attach supplies the world to show; without one,
 * only the menu bar, frame times and log can appear. In each frame events come first, then
 * NewFrame builds the panels, then Render draws them, with `_frameBuilt` telling Render whether
 * there is anything to draw.
 */
#include "engine/devui/DevOverlay.h"

#if HALVORN_DEV_FEATURES

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/devui/DevCommands.h"
#include "engine/devui/FieldEditor.h"
#include "engine/devui/OperationCaller.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr SDL_Keycode TOGGLE_KEY = SDLK_F1;

// Text events count too, so letters typed into a panel's box do not also reach the game.
bool IsKeyboardEvent(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT ||
           event.type == SDL_TEXTEDITING;
}

// Touch is treated like the mouse, so a finger on a panel is kept from the game as a click would
// be.
bool IsPointerEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL || event.type == SDL_FINGERDOWN ||
           event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION;
}

// Every call makes the overlay's context current: the game may run more than one.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : _previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    // Puts the earlier context back on each way out of a method, early returns included.
    ~ContextScope() { ImGui::SetCurrentContext(_previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* _previous;
};

}  // namespace

// Once the overlay object exists, a failed step just returns null: its destructor frees what was
// started, and `_platformStarted` tells it whether the SDL backend is part of that.
std::unique_ptr<DevOverlay> DevOverlay::Create(SDL_Window* window, void* glContext) {
    if (window == nullptr || glContext == nullptr) {
        Log::Error("The developer panels need a window and its GL context", "DevOverlay");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<DevOverlay> overlay(new DevOverlay());
    ImGuiContext* previous = ImGui::GetCurrentContext();
    overlay->_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(previous);  // CreateContext makes itself current when none was
    ContextScope scope(overlay->_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // panel layout is not worth a file in the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        Log::Error("The developer panels could not start ImGui's SDL input", "DevOverlay");
        return nullptr;
    }
    overlay->_platformStarted = true;
    std::string error;
    if (!overlay->_renderer.Init(error)) {
        Log::Error("The developer panels cannot draw: " + error, "DevOverlay");
        return nullptr;
    }
    return overlay;
}

DevOverlay::~DevOverlay() {
    if (_context == nullptr) return;
    {
        // The SDL backend keeps its data in the current ImGui context, so the overlay's own must
        // be current here and may be destroyed only afterwards.
        ContextScope scope(_context);
        _renderer.Shutdown();
        if (_platformStarted) ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(_context);
}

// The registry and the settings are kept by pointer as well, so they must live as long as the
// attachment, just like the world.
void DevOverlay::Attach(World& world, const TypeRegistry& registry, const ProjectSettings* settings) {
    _world = &world;
    _registry = &registry;
    _editor = std::make_unique<FieldEditor>(registry, world.Assets(), settings);
    _operations = std::make_unique<OperationCaller>(registry, world.Assets(), settings);
    // Detach leaves the module on the world, so commands registered there survive a later Attach.
    if (world.FindModule<DevCommands>() == nullptr) world.AddModule<DevCommands>();
}

void DevOverlay::Detach() {
    _world = nullptr;
    _registry = nullptr;
    _editor.reset();
    _operations.reset();
}

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == TOGGLE_KEY) {
        // Holding F1 sends repeated key-downs. Only the first one flips the panels, or they would
        // flicker; the repeats are still taken.
        if (event.key.repeat == 0) _visible = !_visible;
        return true;
    }
    // The release is taken as well, so the game does not see a key-up without its key-down.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == TOGGLE_KEY) return true;
    if (!_visible) return false;
    ContextScope scope(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    // The flags are from the last frame built, which is what the pointer was over.
    const ImGuiIO& io = ImGui::GetIO();
    if (IsKeyboardEvent(event)) return io.WantCaptureKeyboard;
    if (IsPointerEvent(event)) return io.WantCaptureMouse;
    // Other events, such as window changes or quitting, go on to the game although ImGui has seen
    // them.
    return false;
}

void DevOverlay::NewFrame() {
    // Cleared before the visibility check: if the panels are shown between NewFrame and Render,
    // Render must not draw an older frame.
    _frameBuilt = false;
    if (!_visible) return;
    ContextScope scope(_context);
    // The backend goes first because it sets the display size and time step that ImGui::NewFrame
    // reads.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawMenuBar();
    // Attach and Detach set and clear the editors together with `_world`, so this check covers
    // those dereferences too.
    if (_world != nullptr) {
        if (_inspector.Open) _inspector.Draw(*_world, *_registry, *_editor, *_operations);
        if (_savePanel.Open) _savePanel.Draw(_world->Save());
        if (_cheats.Open) {
            if (DevCommands* commands = _world->FindModule<DevCommands>()) _cheats.Draw(*commands);
        }
    }
    if (_frameTimes.Open) _frameTimes.Draw(_frames);
    if (_logPanel.Open) _logPanel.Draw(_log);
    // Closes the ImGui frame and prepares its draw data; the drawing itself waits for
    // DevOverlay::Render.
    ImGui::Render();
    _frameBuilt = true;
}

void DevOverlay::Render() {
    if (!_visible || !_frameBuilt) return;
    ContextScope scope(_context);
    if (const ImDrawData* data = ImGui::GetDrawData()) _renderer.Render(*data);
}

void DevOverlay::DrawMenuBar() {
    // Unlike a window's End, EndMainMenuBar may be called only when its Begin returned true.
    if (!ImGui::BeginMainMenuBar()) return;
    if (ImGui::BeginMenu("Panels")) {
        // Each item flips its panel's Open flag. NewFrame reads the flags after the menu, so a
        // change shows in the same frame.
        ImGui::MenuItem("Inspector", nullptr, &_inspector.Open);
        ImGui::MenuItem("Frame times", nullptr, &_frameTimes.Open);
        ImGui::MenuItem("Log", nullptr, &_logPanel.Open);
        ImGui::MenuItem("Save store", nullptr, &_savePanel.Open);
        ImGui::MenuItem("Cheats", nullptr, &_cheats.Open);
        ImGui::EndMenu();
    }
    ImGui::TextDisabled("F1 hides the panels");
    ImGui::EndMainMenuBar();
}

}  // namespace halvorn

#endif
