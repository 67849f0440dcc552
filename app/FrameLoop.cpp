/*
 * Drives a session frame by frame: the steps decide whether to play, the frame's length is chosen,
 * the automated player moves, the world ticks, and the steps and the session follow up. Signal
 * handlers share one atomic flag with the loop, which reads it only between frames, so a frame
 * under way is completed.
 */
#include "app/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <optional>

#include "app/AutoplayBot.h"
#include "app/LogTally.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

// Set from a signal handler: an interrupt or a termination ends the run as a quit, so that everything
// the game saves when asked to quit is saved.
std::atomic<bool> g_quitRequested{false};

extern "C" void RequestQuit(int) {
    g_quitRequested = true;
}

bool LengthReached(const World& world, const FramePacing& pacing) {
    if (pacing.Frames > 0) return world.GetTime().FrameCount() >= static_cast<uint64_t>(pacing.Frames);
    return pacing.Seconds > 0 && world.GetTime().GameTime() + 1e-9 >= pacing.Seconds;
}

}  // namespace

double MillisecondsBetween(FrameClock::time_point from, FrameClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool RunFrameLoop(GameSession& session, LogTally& log, const FramePacing& pacing, FrameSteps& steps) {
    World& world = session.GetWorld();
    std::optional<AutoplayBot> bot;
    if (pacing.Autoplay) bot.emplace(world);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    auto last = FrameClock::now();
    while (!g_quitRequested) {
        const FrameSteps::Next next = steps.BeforeFrame();
        if (next == FrameSteps::Next::Quit) break;
        if (next == FrameSteps::Next::Skip) {
            // Restarting the measurement here keeps the time spent away out of the next played
            // frame's delta.
            last = FrameClock::now();
            continue;
        }

        FrameMoments frame;
        frame.Start = FrameClock::now();
        // The steps' own value wins, then the fixed length, then the measured time; a measured 2
        // ms with a ShortestFrame of 1/60 s advances 1/60 s.
        frame.Delta = steps.FrameDelta().value_or(
            pacing.FixedFrames
                ? FIXED_FRAME_SECONDS
                : std::max(pacing.ShortestFrame, std::chrono::duration<float>(frame.Start - last).count()));
        last = frame.Start;
        if (bot) bot->BeforeFrame();
        const auto tickStart = FrameClock::now();
        world.Tick(frame.Delta);
        frame.Ticked = FrameClock::now();
        frame.TickMilliseconds = MillisecondsBetween(tickStart, frame.Ticked);
        steps.AfterTick(frame);
        session.AfterFrame();
        steps.AfterFrame(frame);
        log.Drain();
        if (session.Failure()) return false;
        // Worked out before EndFrame so that the steps learn which frame is the last while they
        // can still act on it.
        const bool ending = LengthReached(world, pacing);
        if (!steps.EndFrame(frame, ending)) return false;
        if (ending) break;
    }
    session.NotifyQuit();
    return true;
}

}  // namespace halvorn
