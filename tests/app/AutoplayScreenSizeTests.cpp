#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/LogTally.h"
#include "app/PlayProgress.h"
#include "app/PlayerView.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace halvorn {
namespace {

struct Outcome {
    Vector3 Position;
    int64_t Money = 0;
    int64_t MoneyCollected = 0;
};

Outcome AutoplayAt(int width, int height, int frames, const std::filesystem::path& saveFolder) {
    LogTally log;
    Log::SetSilenced(true);
    GameSession session({.Seed = 1,
                         .ContentFolder = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets",
                         .SaveDirectory = saveFolder});
    World& world = session.GetWorld();
    world.GetInput().SetScreenSize(width, height);
    FrameSteps steps;
    const bool played =
        RunFrameLoop(session, log, {.Frames = frames, .FixedFrames = true, .Autoplay = true}, steps);
    Log::SetSilenced(false);
    EXPECT_TRUE(played);
    PlayProgress progress(world);
    return {.Position = PlayerView(world).Position().value_or(Vector3{}),
            .Money = progress.Money(),
            .MoneyCollected = progress.MoneyCollected()};
}

// A seed with fixed frames is one game whatever the window: the automated player pushes the stick by
// the same share of the screen, and the stick reads it in the same units.
TEST(AutoplayScreenSize, TheSameSeedPlaysTheSameGameInAWindowTwiceAsLarge) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("halvorn-autoplay-size-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const Outcome start = AutoplayAt(540, 960, 120, folder / "start");
    const Outcome small = AutoplayAt(540, 960, 3600, folder / "small");
    const Outcome large = AutoplayAt(1080, 1920, 3600, folder / "large");
    std::filesystem::remove_all(folder);
    EXPECT_GT((small.Position - start.Position).Length(), 2.0f);  // the robot walked, not stood still
    EXPECT_EQ(small.Position.x, large.Position.x);
    EXPECT_EQ(small.Position.y, large.Position.y);
    EXPECT_EQ(small.Position.z, large.Position.z);
    EXPECT_EQ(small.Money, large.Money);
    EXPECT_EQ(small.MoneyCollected, large.MoneyCollected);
}

}  // namespace
}  // namespace halvorn
