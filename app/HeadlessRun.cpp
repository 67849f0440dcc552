#include "app/HeadlessRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/services/AdCallbackPump.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsUploader.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/ScriptedAdWrapper.h"

namespace halvorn {

namespace {

constexpr double DEFAULT_SECONDS = 10.0;
constexpr float FIXED_FRAME = 1.0f / 60.0f;
// Automated play watches every advert it asks for to the end, after about as long as a real one takes.
constexpr float HEADLESS_ADVERT_SECONDS = 3.0f;

// Set from a signal handler: an interrupt or a termination ends the run as a quit, so that everything
// the game saves when asked to quit is saved.
std::atomic<bool> g_quitRequested{false};

extern "C" void RequestQuit(int) {
    g_quitRequested = true;
}

}  // namespace

int RunHeadless(const HeadlessRunOptions& options) {
    // Declared before the world, so that what its objects report while it is torn down is still kept.
    std::unique_ptr<AnalyticsLog> analytics = AnalyticsLog::Open(AnalyticsLog::FileIn(options.SaveDirectory));
    std::unique_ptr<AnalyticsUploader> uploader;
    if (options.AnalyticsUrl && analytics->IsOpen()) {
        auto started = AnalyticsUploader::Start(analytics->Path(), *options.AnalyticsUrl);
        if (started) {
            uploader = std::move(started).value();
            analytics->SetOnAppended([&uploader] { uploader->Notify(); });
        } else {
            Log::Error(started.error() + "; the run goes on without uploading");
        }
    }
    ScopedService<AnalyticsSink> useAnalytics(*analytics);
    DesktopNotificationService notifications(DesktopNotificationService::FileIn(options.SaveDirectory));
    ScopedService<NotificationService> useNotifications(notifications);
    ScriptedAdWrapper adverts;
    adverts.DefaultAnswer = {
        .Available = true, .Result = RewardedAdResult::Finished, .DelaySeconds = HEADLESS_ADVERT_SECONDS};
    ScopedService<AdWrapper> useAdverts(adverts);

    World world(WorldSettings{.Seed = options.Seed});
    world.SetSaveStore(SaveStore::OpenInDirectory(options.SaveDirectory));
    world.AddModule<PhysicsWorld>(world);
    world.AddModule<NavModule>(world);
    world.AddModule<AdCallbackPump>(world);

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
        if (uploader) uploader->WriteNotes();
    }
    world.NotifyApplicationQuit();
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();

    std::printf("halvorn headless: frames=%llu game_seconds=%.2f objects=%zu seed=%llu wall_ms=%.1f\n",
                static_cast<unsigned long long>(world.GetTime().FrameCount()), world.GetTime().GameTime(),
                world.ObjectCount(), static_cast<unsigned long long>(options.Seed), wall * 1000.0);
    return 0;
}

}  // namespace halvorn
