#pragma once

#if HALVORN_DEV_FEATURES

#include <memory>

#include "engine/devui/CheatsPanel.h"
#include "engine/devui/FrameHistory.h"
#include "engine/devui/FrameTimesPanel.h"
#include "engine/devui/ImGuiGlesRenderer.h"
#include "engine/devui/InspectorPanel.h"
#include "engine/devui/LogPanel.h"
#include "engine/devui/LogRing.h"
#include "engine/devui/SavePanel.h"

struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace halvorn {

class FieldEditor;
class OperationCaller;
class GameObject;
class TypeRegistry;
class World;
struct ProjectSettings;

// The developer panels, drawn over the game's frame: the inspector (object tree and editable component
// fields), frame times, the log, the save store and the game's cheats. F1 shows and hides them; they
// start hidden. The window and the GL context belong to the window loop, which feeds the overlay its
// events and frame figures and asks it to draw after the game's frame, before the swap:
//
//     auto overlay = DevOverlay::Create(window, glContext);    // null, with a log line, if it cannot start
//     overlay->Attach(world, registry, &settings);
//     while (running) {
//         while (SDL_PollEvent(&event))
//             if (!overlay->ProcessEvent(event)) input.Feed(event);   // what the panels took, the game skips
//         ... tick the world, render the game ...
//         overlay->RecordFrame({simMs, renderMs, drawCalls});
//         overlay->NewFrame();
//         overlay->Render();
//         SDL_GL_SwapWindow(window);
//     }
//
// The log panel shows what was logged since the overlay was created.
class DevOverlay {
public:
    // Needs `glContext` current on `window`.
    static std::unique_ptr<DevOverlay> Create(SDL_Window* window, void* glContext);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // What the panels show. The cheats panel shows the world's DevCommands module, which is added here
    // when the world has none yet, so game code that registers later finds it. The world must outlive the
    // attachment (Detach, or the overlay's end).
    void Attach(World& world, const TypeRegistry& registry, const ProjectSettings* settings = nullptr);
    void Detach();
    // Selects the object in the inspector, as a click on it in the tree does.
    void Inspect(GameObject& object) { _inspector.Select(object); }

    // True when the panels took the event (F1, or input aimed at a panel while shown): the game should
    // not also act on it.
    bool ProcessEvent(const SDL_Event& event);

    bool IsVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    // Every frame, also while hidden, so that the plot has a history when it is opened.
    void RecordFrame(const FrameStats& frame) { _frames.Push(frame); }
    const FrameHistory& Frames() const { return _frames; }

    // Builds the panels for this frame; nothing while hidden.
    void NewFrame();
    // Draws what NewFrame built over the current framebuffer; nothing while hidden.
    void Render();
    // Draw calls of the last Render.
    int DrawCalls() const { return _renderer.DrawCalls(); }

private:
    DevOverlay() = default;

    void DrawMenuBar();

    ImGuiContext* _context = nullptr;
    bool _platformStarted = false;
    ImGuiGlesRenderer _renderer;
    bool _visible = false;
    bool _frameBuilt = false;

    World* _world = nullptr;
    const TypeRegistry* _registry = nullptr;
    std::unique_ptr<FieldEditor> _editor;
    std::unique_ptr<OperationCaller> _operations;

    LogRing _log;
    FrameHistory _frames;
    InspectorPanel _inspector;
    FrameTimesPanel _frameTimes;
    LogPanel _logPanel;
    SavePanel _savePanel;
    CheatsPanel _cheats;
};

}  // namespace halvorn

#endif
