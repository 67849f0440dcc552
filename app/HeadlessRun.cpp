/*
 * Plays a session with no window and reports on it. HeadlessSteps hooks into the shared frame loop
 * to collect tick times and progress, printing a line at regular marks of game time. RunHeadless
 * copies the final figures while the session still exists, lets it be torn down, and then adds the
 * log counts and wall time. The summary goes to standard output and, if asked, to a JSON file.
 */
#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/FrameTimes.h"
#include "app/GameSession.h"
#include "app/LogTally.h"
#include "app/PlayProgress.h"
#include "app/RunReport.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr double DEFAULT_SECONDS = 10.0;
constexpr double DEFAULT_AUTOPLAY_SECONDS = 180.0;
constexpr double PROGRESS_INTERVAL = 30.0;

// With Frames 600 and Seconds 20 the result is 600 frames and Seconds 0. With neither set and
// automated play on, it is 180 seconds of fixed frames, about 10800 of them.
FramePacing HeadlessPacing(const PlayOptions& play) {
    // A frame count wins over seconds; without either the run lasts the default of its kind.
    const double seconds = play.Seconds > 0 ? play.Seconds
                           : play.Autoplay  ? DEFAULT_AUTOPLAY_SECONDS
                                            : DEFAULT_SECONDS;
    return {.Frames = play.Frames,
            .Seconds = play.Frames > 0 ? 0.0 : seconds,
            .FixedFrames = play.FixedFrameTime || play.Autoplay,
            // Headless frames take microseconds; a measured time would make the game crawl.
            .ShortestFrame = FIXED_FRAME_SECONDS,
            .Autoplay = play.Autoplay};
}

// Times the world's tick alone, and prints how the game goes every PROGRESS_INTERVAL of game time.
class HeadlessSteps : public FrameSteps {
public:
    HeadlessSteps(World& world, FrameTimes& times) : _world(&world), _times(&times), _progress(world) {}

    PlayProgress& Progress() { return _progress; }

    void AfterTick(const FrameMoments& frame) override { _times->Add(frame.TickMilliseconds); }
    void AfterFrame(const FrameMoments&) override { _progress.AfterFrame(); }
    bool EndFrame(const FrameMoments&, bool) override {
        // The tolerance keeps a mark from slipping by a frame when the summed time falls just
        // short of it.
        if (_world->GetTime().GameTime() + 1e-9 >= _nextProgress) {
            PrintProgress();
            _progressFrom = _times->Count();
            // Advances from the mark, not from the current time, so a line printed at 30.01 s is
            // still followed by one due at 60 s and the marks do not drift.
            _nextProgress += PROGRESS_INTERVAL;
        }
        return true;
    }

private:
    void PrintProgress() {
        const FrameTimes::Figures figures = _times->Since(_progressFrom);
        // The casts to long long make the money arguments match %lld whatever integer type the
        // getters return.
        std::printf(
            "[%6.1f s] money=%lld collected=%lld areas_unlocked=%d/%d enemies_killed=%d player_deaths=%d "
            "frame_ms p50=%.3f p99=%.3f max=%.3f\n",
            _world->GetTime().GameTime(), static_cast<long long>(_progress.Money()),
            static_cast<long long>(_progress.MoneyCollected()), _progress.AreasUnlocked(),
            _progress.AreaCount(), _progress.EnemiesKilled(), _progress.PlayerDeaths(), figures.P50,
            figures.P99, figures.Max);
        // Output to a pipe or file is buffered in blocks, so without the flush a long run would
        // show its progress lines late.
        std::fflush(stdout);
    }

    World* _world;
    FrameTimes* _times;
    PlayProgress _progress;
    double _nextProgress = PROGRESS_INTERVAL;
    size_t _progressFrom = 0;
};

}  // namespace

int RunHeadless(const HeadlessRunOptions& options) {
    // Declared first, so that it still counts what the world reports while it is torn down.
    LogTally log;
    RunReport summary;
    // Taken before the session is built, so the wall time covers loading and teardown as well as
    // the frames.
    const auto started = FrameClock::now();
    FrameTimes times;
    {
        // This block bounds the session's life: its end destroys the steps and then the session,
        // while the log, the summary and the times live on outside.
        GameSession session(options.Play.Session);
        World& world = session.GetWorld();
        HeadlessSteps steps(world, times);
        (void)RunFrameLoop(session, log, HeadlessPacing(options.Play), steps);  // its steps never fail
        // Refers into steps, which was built on the world, so the figures are copied out before
        // the block closes.
        PlayProgress& progress = steps.Progress();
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
        summary.UpgradesBought = progress.UpgradesBought();
        summary.StrayNotes = progress.StrayNotes();
    }
    // Picks up what was logged during teardown, after the loop's last drain; the counts below are
    // read only then.
    log.Drain();
    summary.WallSeconds = MillisecondsBetween(started, FrameClock::now()) / 1000.0;
    summary.FrameMilliseconds = times.All();
    summary.LogErrors = log.Errors();
    summary.LogWarnings = log.Warnings();

    std::printf("%s\n", summary.SummaryLine().c_str());
    // The summary line is already printed by now, so a report that cannot be written costs only
    // the file and turns the exit code to 1. The message goes to stderr, apart from the figures on
    // stdout.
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
