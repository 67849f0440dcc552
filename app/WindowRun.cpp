#include "app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/FrameTimes.h"
#include "app/LogTally.h"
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

constexpr float FIXED_FRAME = 1.0f / 60.0f;
constexpr int OFFSCREEN_DEFAULT_FRAMES = 60;
// How long a paused (unfocused) window sleeps between looks at its events.
constexpr int PAUSED_WAIT_MS = 100;

// Set from a signal handler: an interrupt or a termination ends the run as closing the window does.
std::atomic<bool> g_quitRequested{false};

extern "C" void RequestWindowQuit(int) {
    g_quitRequested = true;
}

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Releases are always the game's too, even when the panels take them: a key or button that went down
// in the game must come up there, or it stays held.
bool IsRelease(const SDL_Event& event) {
    return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
           event.type == SDL_CONTROLLERBUTTONUP;
}

// What a window run reports at its end.
struct WindowFigures {
    FrameTimes Frames;   // the world's tick with its drawing, until the GPU has finished the picture
    FrameTimes Drawing;  // of that, laying out the interface and drawing, until the GPU has finished
    int DrawCalls = 0;   // the most of any frame
    int64_t Triangles = 0;
    std::optional<double> FirstFrameMs;

    void Print(const World& world, const LogTally& log) const {
        const FrameTimes::Figures figures = Frames.All();
        const FrameTimes::Figures drawing = Drawing.All();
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

}  // namespace

Result<int> RunWindow(const WindowRunOptions& options) {
    Result<std::unique_ptr<RenderWindow>> opened = RenderWindow::Open(
        {.Width = options.Width, .Height = options.Height, .Offscreen = options.Offscreen, .Vsync = true});
    if (!opened) return Result<int>::Error(opened.error());
    std::unique_ptr<RenderWindow> window = std::move(opened).value();
    Result<std::unique_ptr<Renderer>> renderer =
        Renderer::Create(WindowDrawModule::RendererSettingsFor(options.Session.ContentFolder));
    if (!renderer) return Result<int>::Error(renderer.error());
    Log::Info("Drawing with " + window->Description(), "WindowRun");

    // Declared in the order that tears down the game before its sound, and everything before the window.
    LogTally log;
    WindowFigures figures;
    std::optional<ControllerSubsystem> controllers;
    if (!options.Offscreen) controllers.emplace();
    std::optional<WindowAudio> audio;
    GameSession session(options.Session);
    World& world = session.GetWorld();
    if (!options.Offscreen) audio.emplace(session.Settings());
    WindowDrawModule& drawing = world.AddModule<WindowDrawModule>(
        world, *window, std::move(renderer).value(), session.Settings(), options.Session.ContentFolder);
#if HALVORN_DEV_FEATURES
    std::unique_ptr<DevOverlay> overlay;
    if (!options.Offscreen)
        overlay = DevOverlay::Create(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    if (overlay) {
        overlay->Attach(world, session.Registry(), &session.Settings());
        if (DevCommands* commands = world.FindModule<DevCommands>()) DevCheats::AddTo(world, *commands);
    }
#endif
    SdlInputPump pump(world.GetInput());
    std::optional<AutoplayBot> bot;
    if (options.Autoplay) bot.emplace(world);

    const bool fixedFrames = options.FixedFrameTime || options.Offscreen;
    const int frames = options.Frames > 0                          ? options.Frames
                       : options.Offscreen && options.Seconds <= 0 ? OFFSCREEN_DEFAULT_FRAMES
                                                                   : 0;
    auto lastFrame = [&] {
        if (frames > 0) return world.GetTime().FrameCount() >= static_cast<uint64_t>(frames);
        return options.Seconds > 0 && world.GetTime().GameTime() + 1e-9 >= options.Seconds;
    };
    std::signal(SIGINT, RequestWindowQuit);
    std::signal(SIGTERM, RequestWindowQuit);

    bool paused = false;
    auto last = Clock::now();
    while (!g_quitRequested) {
        PumpResult pumped;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
#if HALVORN_DEV_FEATURES
            if (overlay && overlay->ProcessEvent(event) && !IsRelease(event)) continue;
#endif
            pump.Handle(event, pumped);
        }
        if (pumped.QuitRequested) break;
        if (pumped.Focused && *pumped.Focused == paused) {
            paused = !*pumped.Focused;
            world.NotifyApplicationPause(paused);
        }
        if (paused) {
            SDL_WaitEventTimeout(nullptr, PAUSED_WAIT_MS);
            last = Clock::now();  // the time away is not game time
            continue;
        }

        const auto frameStart = Clock::now();
        const float delta = fixedFrames
                                ? FIXED_FRAME
                                : std::max(1e-4f, std::chrono::duration<float>(frameStart - last).count());
        last = frameStart;
        if (bot) bot->BeforeFrame();
        world.Tick(delta);
        const auto ticked = Clock::now();
        window->Finish();
        const auto drawn = Clock::now();
        figures.Frames.Add(MillisecondsBetween(frameStart, drawn));
        figures.Drawing.Add(drawing.LastMilliseconds() + MillisecondsBetween(ticked, drawn));
        figures.DrawCalls = std::max(figures.DrawCalls, drawing.Stats().DrawCalls);
        figures.Triangles = std::max(figures.Triangles, drawing.Stats().Triangles);
        session.AfterFrame();
        if (audio) audio->AfterFrame(world, delta);
#if HALVORN_DEV_FEATURES
        if (overlay) {
            const double tickMs = MillisecondsBetween(frameStart, drawn);
            overlay->RecordFrame({.SimMs = static_cast<float>(tickMs - drawing.LastMilliseconds()),
                                  .RenderMs = static_cast<float>(drawing.LastMilliseconds()),
                                  .DrawCalls = drawing.Stats().DrawCalls});
            overlay->NewFrame();
            overlay->Render();
        }
#endif
        log.Drain();
        const bool ending = lastFrame();
        if (ending && options.Screenshot) {
            const Status written = window->WriteScreenshot(*options.Screenshot);
            if (!written) {
                std::fprintf(stderr, "halvorn: the screenshot was not written: %s\n",
                             written.error().c_str());
                return Result<int>::Ok(1);
            }
        }
        window->Present();
        if (!figures.FirstFrameMs)
            figures.FirstFrameMs = MillisecondsBetween(options.StartedAt, Clock::now());
        if (ending) break;
        // Where the display does not pace the swaps, the game's own frame rate does.
        const int target = world.GetTime().TargetFrameRate();
        if (!options.Offscreen && target > 0) {
            const double left = 1000.0 / target - MillisecondsBetween(frameStart, Clock::now());
            if (left >= 1.0) SDL_Delay(static_cast<Uint32>(left));
        }
    }
    session.NotifyQuit();
    log.Drain();
    figures.Print(world, log);
    return Result<int>::Ok(0);
}

}  // namespace halvorn
