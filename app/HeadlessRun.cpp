#include "app/HeadlessRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

constexpr double DEFAULT_SECONDS = 10.0;
constexpr float FIXED_FRAME = 1.0f / 60.0f;

// Set from a signal handler: an interrupt or a termination ends the run as a quit, so that everything
// the game saves when asked to quit is saved.
std::atomic<bool> g_quitRequested{false};

extern "C" void RequestQuit(int) {
    g_quitRequested = true;
}

}  // namespace

int RunHeadless(const HeadlessRunOptions& options) {
    World world(WorldSettings{.Seed = options.Seed});
    world.SetSaveStore(SaveStore::OpenInDirectory(options.SaveDirectory));
    world.AddModule<PhysicsWorld>(world);
    world.AddModule<NavModule>(world);

    // A frame count wins over seconds; without either the run lasts DEFAULT_SECONDS of game time.
    const double seconds = options.Seconds > 0 ? options.Seconds : DEFAULT_SECONDS;
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);
    auto more = [&] {
        if (g_quitRequested) return false;
        if (options.Frames > 0) return world.GetTime().FrameCount() < static_cast<uint64_t>(options.Frames);
        return world.GetTime().GameTime() + 1e-9 < seconds;
    };

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    while (more()) {
        float delta = FIXED_FRAME;
        if (!options.FixedFrameTime) {
            auto now = Clock::now();
            // Headless frames take microseconds; a measured time would make the game crawl, so a
            // measured frame is never shorter than the fixed one.
            delta = std::max(FIXED_FRAME, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        world.Tick(delta);
    }
    world.NotifyApplicationQuit();
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();

    std::printf("halvorn headless: frames=%llu game_seconds=%.2f objects=%zu seed=%llu wall_ms=%.1f\n",
                static_cast<unsigned long long>(world.GetTime().FrameCount()), world.GetTime().GameTime(),
                world.ObjectCount(), static_cast<unsigned long long>(options.Seed), wall * 1000.0);
    return 0;
}

}  // namespace halvorn
