#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/GameSession.h"

namespace halvorn {

class LogTally;

// What to play and for how long, as the command line asks: the same for the window and the headless run.
struct PlayOptions {
    GameSessionOptions Session;
    int Frames = 0;      // 0: decided by Seconds; both 0: each kind of run has its own default
    double Seconds = 0;  // game time
    // Plays the game with the automated player.
    bool Autoplay = false;
    bool FixedFrameTime = false;
    // Where the run's seed, options and every frame's input and time are recorded, if anywhere.
    std::optional<std::filesystem::path> RecordFile;
};

constexpr float FIXED_FRAME_SECONDS = 1.0f / 60.0f;

// How a kind of run paces the frames it shares with the others.
struct FramePacing {
    int Frames = 0;      // 0: decided by Seconds; both 0: until a quit is asked for
    double Seconds = 0;  // game time
    // Every frame FIXED_FRAME_SECONDS long; otherwise as long as the last one took, but not shorter
    // than ShortestFrame.
    bool FixedFrames = false;
    float ShortestFrame = 0.0f;
    bool Autoplay = false;
};

using FrameClock = std::chrono::steady_clock;

double MillisecondsBetween(FrameClock::time_point from, FrameClock::time_point to);

// When one frame's parts happened.
struct FrameMoments {
    FrameClock::time_point Start;   // before the automated player's move
    FrameClock::time_point Ticked;  // after the world's tick
    double TickMilliseconds = 0.0;  // the world's tick alone
    float Delta = 0.0f;             // the game time the frame advanced
};

// What a kind of run adds to every frame, in the order the frame calls it.
class FrameSteps {
public:
    enum class Next { Play, Skip, Quit };

    virtual ~FrameSteps() = default;
    // Whether to play the frame, leave it out (a paused game: the time away is not game time) or end the
    // run as a quit.
    virtual Next BeforeFrame() { return Next::Play; }
    // The game time the frame is to advance, when the steps decide it (a replay); otherwise as paced.
    virtual std::optional<float> FrameDelta() { return std::nullopt; }
    // Right after the world's tick, before the session leads the game on.
    virtual void AfterTick(const FrameMoments&) {}
    // After the session, before the log is drained.
    virtual void AfterFrame(const FrameMoments&) {}
    // Last, told whether the run's length is reached. False ends the run at once as failed.
    virtual bool EndFrame(const FrameMoments&, bool /*last*/) { return true; }
};

// Plays the session's frames as paced until the length is reached or a quit is asked for (SIGINT,
// SIGTERM or the steps), draining the log after every frame, then tells the game it quits, so that what
// is saved on quitting is saved. False when a step failed the run or a scene the game needs did not
// load; the game then quits as the session ends.
[[nodiscard]] bool RunFrameLoop(GameSession& session, LogTally& log, const FramePacing& pacing,
                                FrameSteps& steps);

}  // namespace halvorn
