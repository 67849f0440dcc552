#include "app/HeadlessRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/FrameTimes.h"
#include "app/GameSession.h"
#include "app/LogTally.h"
#include "app/PlayProgress.h"
#include "app/RunReport.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr double DEFAULT_SECONDS = 10.0;
constexpr double DEFAULT_AUTOPLAY_SECONDS = 180.0;
constexpr double PROGRESS_INTERVAL = 30.0;
constexpr float FIXED_FRAME = 1.0f / 60.0f;

// Set from a signal handler: an interrupt or a termination ends the run as a quit, so that everything
// the game saves when asked to quit is saved.
std::atomic<bool> g_quitRequested{false};

extern "C" void RequestQuit(int) {
    g_quitRequested = true;
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PrintProgress(World& world, PlayProgress& progress, const FrameTimes& times, size_t firstFrame) {
    const FrameTimes::Figures figures = times.Since(firstFrame);
    std::printf(
        "[%6.1f s] money=%lld collected=%lld areas_unlocked=%d/%d enemies_killed=%d player_deaths=%d "
        "frame_ms p50=%.3f p99=%.3f max=%.3f\n",
        world.GetTime().GameTime(), static_cast<long long>(progress.Money()),
        static_cast<long long>(progress.MoneyCollected()), progress.AreasUnlocked(), progress.AreaCount(),
        progress.EnemiesKilled(), progress.PlayerDeaths(), figures.P50, figures.P99, figures.Max);
    std::fflush(stdout);
}

}  // namespace

int RunHeadless(const HeadlessRunOptions& options) {
    // Declared first, so that it still counts what the world reports while it is torn down.
    LogTally log;
    RunReport summary;
    const auto started = Clock::now();
    FrameTimes times;
    {
        GameSession session({.Seed = options.Seed,
                             .ContentFolder = options.ContentFolder,
                             .SaveDirectory = options.SaveDirectory,
                             .AnalyticsUrl = options.AnalyticsUrl});
        World& world = session.GetWorld();
        PlayProgress progress(world);
        std::optional<AutoplayBot> bot;
        if (options.Autoplay) bot.emplace(world);

        // A frame count wins over seconds; without either the run lasts the default of its kind.
        const double seconds = options.Seconds > 0 ? options.Seconds
                               : options.Autoplay  ? DEFAULT_AUTOPLAY_SECONDS
                                                   : DEFAULT_SECONDS;
        const bool fixedFrames = options.FixedFrameTime || options.Autoplay;
        std::signal(SIGINT, RequestQuit);
        std::signal(SIGTERM, RequestQuit);
        auto more = [&] {
            if (g_quitRequested) return false;
            if (options.Frames > 0)
                return world.GetTime().FrameCount() < static_cast<uint64_t>(options.Frames);
            return world.GetTime().GameTime() + 1e-9 < seconds;
        };

        auto last = started;
        double nextProgress = PROGRESS_INTERVAL;
        size_t progressFrom = 0;
        while (more()) {
            float delta = FIXED_FRAME;
            if (!fixedFrames) {
                auto now = Clock::now();
                // Headless frames take microseconds; a measured time would make the game crawl, so a
                // measured frame is never shorter than the fixed one.
                delta = std::max(FIXED_FRAME, std::chrono::duration<float>(now - last).count());
                last = now;
            }
            if (bot) bot->BeforeFrame();
            const auto frameStart = Clock::now();
            world.Tick(delta);
            times.Add(MillisecondsSince(frameStart));
            session.AfterFrame();
            progress.AfterFrame();
            log.Drain();
            if (world.GetTime().GameTime() + 1e-9 >= nextProgress) {
                PrintProgress(world, progress, times, progressFrom);
                progressFrom = times.Count();
                nextProgress += PROGRESS_INTERVAL;
            }
        }
        session.NotifyQuit();
        summary.Frames = world.GetTime().FrameCount();
        summary.GameSeconds = world.GetTime().GameTime();
        summary.MoneyCollected = progress.MoneyCollected();
        summary.Money = progress.Money();
        summary.AreasUnlocked = progress.AreasUnlocked();
        summary.AreaCount = progress.AreaCount();
        summary.EnemiesKilled = progress.EnemiesKilled();
        summary.PlayerDeaths = progress.PlayerDeaths();
        summary.MaxEnemiesAlive = progress.MaxEnemiesAlive();
        summary.PoolSizes = progress.PoolSizes();
    }
    log.Drain();
    summary.WallSeconds = MillisecondsSince(started) / 1000.0;
    summary.FrameMilliseconds = times.All();
    summary.LogErrors = log.Errors();
    summary.LogWarnings = log.Warnings();

    std::printf("%s\n", summary.SummaryLine().c_str());
    if (options.ReportFile) {
        const Status written = summary.WriteJson(*options.ReportFile);
        if (!written) {
            std::fprintf(stderr, "halvorn: the report was not written: %s\n", written.error().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace halvorn
