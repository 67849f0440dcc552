#include "app/FrameLoop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "app/LogTally.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace halvorn {
namespace {

// Writes down the steps in the order the loop calls them: B before a frame, T after the tick, F after
// the session, E or L at the end of a frame (L: the last). Pauses before the first frame, and fails the
// frame FailAt if asked.
class RecordedSteps : public FrameSteps {
public:
    std::string Calls;
    int FailAt = 0;
    bool DeltasFixed = true;

    Next BeforeFrame() override {
        Calls += 'B';
        return _paused++ == 0 ? Next::Skip : Next::Play;
    }
    void AfterTick(const FrameMoments& frame) override {
        Calls += 'T';
        DeltasFixed = DeltasFixed && frame.Delta == FIXED_FRAME_SECONDS;
    }
    void AfterFrame(const FrameMoments&) override { Calls += 'F'; }
    bool EndFrame(const FrameMoments&, bool last) override {
        Calls += last ? 'L' : 'E';
        return ++_ended != FailAt;
    }

private:
    int _paused = 0;
    int _ended = 0;
};

TEST(FrameLoop, PlaysTheLengthAskedInStepOrderSkippingPausedFramesAndStopsWhenAStepFails) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("halvorn-frame-loop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    struct Case {
        const char* Name;
        FramePacing Pacing;
        int FailAt;
        bool Played;
        const char* Calls;
    };
    const Case cases[] = {
        {"frames", {.Frames = 3, .FixedFrames = true}, 0, true, "BBTFEBTFEBTFL"},
        {"seconds", {.Seconds = 2 * FIXED_FRAME_SECONDS, .FixedFrames = true}, 0, true, "BBTFEBTFL"},
        {"a failed step", {.Frames = 3, .FixedFrames = true}, 2, false, "BBTFEBTFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogTally log;
        Log::SetSilenced(true);
        GameSession session({.ContentFolder = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets",
                             .SaveDirectory = folder / c.Name});
        RecordedSteps steps;
        steps.FailAt = c.FailAt;
        const bool played = RunFrameLoop(session, log, c.Pacing, steps);
        Log::SetSilenced(false);
        EXPECT_EQ(played, c.Played);
        EXPECT_EQ(steps.Calls, c.Calls);
        EXPECT_TRUE(steps.DeltasFixed);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvorn
