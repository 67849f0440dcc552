#include "app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/FrameTimes.h"
#include "app/LogTally.h"
#include "app/RecordOrReplay.h"
#include "app/ResidentMemory.h"
#include "app/WindowAudio.h"
#include "app/WindowDrawModule.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInputPump.h"
#include "engine/render/RenderWindow.h"
#include "engine/scene/World.h"

#if HALVORN_DEV_FEATURES
#include "engine/devui/DevCommands.h"
#include "engine/devui/DevOverlay.h"
#include "game/devtools/DevCheats.h"
#endif

namespace halvorn {

namespace {

constexpr int OFFSCREEN_DEFAULT_FRAMES = 60;
// Measured frames are not shorter, so that a frame never stands still.
constexpr float SHORTEST_MEASURED_FRAME = 1e-4f;
// How long a paused (unfocused) window sleeps between looks at its events.
constexpr int PAUSED_WAIT_MS = 100;

#if HALVORN_DEV_FEATURES
// Releases are always the game's too, even when the panels take them: a key or button that went down
// in the game must come up there, or it stays held.
bool IsRelease(const SDL_Event& event) {
    return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
           event.type == SDL_CONTROLLERBUTTONUP;
}
#endif

// What a window run reports at its end.
struct WindowFigures {
    FrameTimes Frames;   // the world's tick with its drawing, until the GPU has finished the picture
    FrameTimes Drawing;  // of that, laying out the interface and drawing, until the GPU has finished
    int DrawCalls = 0;   // the most of any frame
    int64_t Triangles = 0;
    std::optional<double> FirstFrameMs;

    void Print(const World& world, const LogTally& log) const {
        const FrameTimes::Figures figures = Frames.Summary();
        const FrameTimes::Figures drawing = Drawing.Summary();
        const std::optional<double> resident = ResidentMebibytes();
        std::printf(
            "window run: frames=%llu game_seconds=%.1f frame_ms p50=%.3f p99=%.3f max=%.3f draw_ms p50=%.3f "
            "p99=%.3f draw_calls=%d triangles=%lld first_frame_ms=%.0f resident_mib=%.0f log_errors=%d "
            "log_warnings=%d\n",
            static_cast<unsigned long long>(world.GetTime().FrameCount()), world.GetTime().GameTime(),
            figures.P50, figures.P99, figures.Max, drawing.P50, drawing.P99, DrawCalls,
            static_cast<long long>(Triangles), FirstFrameMs.value_or(0.0), resident.value_or(0.0),
            log.Errors(), log.Warnings());
        std::fflush(stdout);
    }
};

// SDL starts game controllers only on request; without them a pad plays nothing.
class ControllerSubsystem {
public:
    ControllerSubsystem() {
        _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!_started) Log::Warning(std::string("No game controllers: ") + SDL_GetError(), "WindowRun");
    }
    ~ControllerSubsystem() {
        if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ControllerSubsystem(const ControllerSubsystem&) = delete;
    ControllerSubsystem& operator=(const ControllerSubsystem&) = delete;

private:
    bool _started = false;
};

// SDL's events and the focus pause before a frame; after its tick, the GPU's finish with the figures,
// the sound, the developer panels, the screenshot of the last frame and the picture.
class WindowSteps : public FrameSteps {
public:
    WindowSteps(GameSession& session, RenderWindow& window, WindowDrawModule& drawing, WindowAudio* audio,
                const WindowRunOptions& options)
        : _world(&session.GetWorld()),
          _window(&window),
          _drawing(&drawing),
          _audio(audio),
          _options(&options),
#if HALVORN_DEV_FEATURES
          _overlay(OpenOverlay(session, options)),
#endif
          _pump(session.GetWorld().GetInput()) {
    }

    const WindowFigures& Figures() const {
        return _figures;
    }

    Next BeforeFrame() override {
        PumpResult pumped;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
#if HALVORN_DEV_FEATURES
            if (_overlay && _overlay->ProcessEvent(event) && !IsRelease(event)) continue;
#endif
            _pump.Handle(event, pumped);
        }
        if (pumped.QuitRequested) return Next::Quit;
        if (pumped.Focused && *pumped.Focused == _paused) {
            _paused = !*pumped.Focused;
            _world->NotifyApplicationPause(_paused);
        }
        if (_paused) {
            SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
            return Next::Skip;
        }
        return Next::Play;
    }

    void AfterTick(const FrameMoments& frame) override {
        _window->Finish();
        _drawn = FrameClock::now();
        _figures.Frames.Add(MillisecondsBetween(frame.Start, _drawn));
        _figures.Drawing.Add(_drawing->LastMilliseconds() + MillisecondsBetween(frame.Ticked, _drawn));
        _figures.DrawCalls = std::max(_figures.DrawCalls, _drawing->Stats().DrawCalls);
        _figures.Triangles = std::max(_figures.Triangles, _drawing->Stats().Triangles);
    }

    void AfterFrame(const FrameMoments& frame) override {
        if (_audio) _audio->AfterFrame(*_world, frame.Delta);
#if HALVORN_DEV_FEATURES
        if (_overlay) {
            const double tickMs = MillisecondsBetween(frame.Start, _drawn);
            _overlay->RecordFrame({.SimMs = static_cast<float>(tickMs - _drawing->LastMilliseconds()),
                                   .RenderMs = static_cast<float>(_drawing->LastMilliseconds()),
                                   .DrawCalls = _drawing->Stats().DrawCalls});
            _overlay->NewFrame();
            _overlay->Render();
        }
#endif
    }

    bool EndFrame(const FrameMoments& frame, bool last) override {
        if (last && _options->Screenshot) {
            const Status written = _window->WriteScreenshot(*_options->Screenshot);
            if (!written) {
                std::fprintf(stderr, "halvorn: the screenshot was not written: %s\n",
                             written.error().c_str());
                return false;
            }
        }
        _window->Present();
        if (!_figures.FirstFrameMs)
            _figures.FirstFrameMs = MillisecondsBetween(_options->StartedAt, FrameClock::now());
        if (last) return true;
        // Where the display does not pace the swaps, the game's own frame rate does.
        const int target = _world->GetTime().TargetFrameRate();
        if (!_options->Offscreen && target > 0) {
            const double left = 1000.0 / target - MillisecondsBetween(frame.Start, FrameClock::now());
            if (left >= 1.0) SDL_Delay(static_cast<Uint32>(left));
        }
        return true;
    }

private:
#if HALVORN_DEV_FEATURES
    static std::unique_ptr<DevOverlay> OpenOverlay(GameSession& session, const WindowRunOptions& options) {
        if (options.Offscreen) return nullptr;
        std::unique_ptr<DevOverlay> overlay =
            DevOverlay::Create(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
        if (overlay) {
            World& world = session.GetWorld();
            overlay->Attach(world, session.Registry(), &session.Settings());
            if (DevCommands* commands = world.FindModule<DevCommands>()) DevCheats::AddTo(world, *commands);
        }
        return overlay;
    }
#endif

    World* _world;
    RenderWindow* _window;
    WindowDrawModule* _drawing;
    WindowAudio* _audio;  // none offscreen
    const WindowRunOptions* _options;
#if HALVORN_DEV_FEATURES
    std::unique_ptr<DevOverlay> _overlay;
#endif
    SdlInputPump _pump;
    WindowFigures _figures;
    FrameClock::time_point _drawn;
    bool _paused = false;
};

FramePacing WindowPacing(const WindowRunOptions& options) {
    const PlayOptions& play = options.Play;
    return {.Frames = play.Frames > 0                          ? play.Frames
                      : options.Offscreen && play.Seconds <= 0 ? OFFSCREEN_DEFAULT_FRAMES
                                                               : 0,
            .Seconds = play.Seconds,
            .FixedFrames = play.FixedFrameTime || options.Offscreen,
            .ShortestFrame = SHORTEST_MEASURED_FRAME,
            .Autoplay = play.Autoplay};
}

}  // namespace

Result<int> RunWindow(const WindowRunOptions& options) {
    Result<std::unique_ptr<RenderWindow>> opened = RenderWindow::Open(
        {.Width = options.Width, .Height = options.Height, .Offscreen = options.Offscreen, .Vsync = true});
    if (!opened) return Result<int>::Error(opened.error());
    std::unique_ptr<RenderWindow> window = std::move(opened).value();
    Result<std::unique_ptr<Renderer>> renderer =
        Renderer::Create(WindowDrawModule::RendererSettingsFor(options.Play.Session.ContentFolder));
    if (!renderer) return Result<int>::Error(renderer.error());
    Log::Info("Drawing with " + window->Description(), "WindowRun");

    // Declared in the order that tears down the game before its sound, and everything before the window.
    LogTally log;
    std::optional<ControllerSubsystem> controllers;
    if (!options.Offscreen) controllers.emplace();
    std::optional<WindowAudio> audio;
    const RecordingHeader header = RecordingHeaderFor(options.Play, options.Width, options.Height);
    GameSession session(options.Play.Session);
    World& world = session.GetWorld();
    if (!options.Offscreen) audio.emplace(session.Settings());
    WindowDrawModule& drawing = world.AddModule<WindowDrawModule>(
        world, *window, std::move(renderer).value(), session.Settings(), options.Play.Session.ContentFolder);
    WindowSteps steps(session, *window, drawing, audio ? &*audio : nullptr, options);
    RecordOrReplay recorded(world, steps);
    if (!recorded.Begin(options.Play.RecordFile, header)) return Result<int>::Ok(1);
    if (!RunFrameLoop(session, log, WindowPacing(options), recorded.Steps())) {
        // The log is on a terminal the player may not see; the window says it before it closes.
        if (session.Failure() && !options.Offscreen)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Halvorn", session.Failure()->c_str(),
                                     SDL_GL_GetCurrentWindow());
        return Result<int>::Ok(1);
    }
    if (!recorded.End()) return Result<int>::Ok(1);
    log.Drain();
    steps.Figures().Print(world, log);
    return Result<int>::Ok(0);
}

}  // namespace halvorn
