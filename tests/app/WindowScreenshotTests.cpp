/*
 * Plays the game offscreen for three frames and checks the picture it leaves by reading the size
 * back from the PNG itself. The same options then run again with a path that cannot be written, so
 * only the path differs from a run that has just worked. Without an offscreen graphics context the
 * test is skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowRun.h"
#include "engine/core/Log.h"

namespace halvorn {
namespace {

// Width and height from a PNG's header chunk, which always comes first.
std::array<uint32_t, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Enough for the 8 signature bytes, the chunk's length at 8, its type at 12, the width at 16
    // and the height at 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    EXPECT_TRUE(in.good()) << file;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data()) + 12, 4), "IHDR");
    // PNG stores numbers with the highest byte first: 320 is 0, 0, 1, 64, which gives 256 + 64.
    // Each byte is widened before the shift, so a high first byte cannot run into the sign of an
    // int.
    auto word = [&](size_t at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               uint32_t{head[at + 3]};
    };
    return {word(16), word(20)};
}

TEST(WindowScreenshot, TheGameDrawnOffscreenIsWrittenAsAPngOfTheSizeAsked) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("halvorn-screenshot-" + std::to_string(::getpid()));
    // Clears leftovers, so an old picture cannot satisfy the check that the file exists.
    std::filesystem::remove_all(folder);
    WindowRunOptions options;
    options.Play.Session = {.ContentFolder = std::filesystem::path(HALVORN_SOURCE_DIR) / "assets",
                            .SaveDirectory = folder / "save"};
    options.Offscreen = true;
    options.Width = 180;
    options.Height = 320;
    options.Play.Frames = 3;
    options.Screenshot = folder / "shot.png";
    Log::SetSilenced(true);
    const Result<int> run = RunWindow(options);
    Log::SetSilenced(false);
    if (!run) GTEST_SKIP() << "no OpenGL ES 3.0 context offscreen: " << run.error();
    EXPECT_EQ(run.value(), 0);
    ASSERT_TRUE(std::filesystem::exists(*options.Screenshot));
    EXPECT_EQ(PngSize(*options.Screenshot), (std::array<uint32_t, 2>{180, 320}));

    // A folder that cannot be written is an error of the run, not a crash.
    options.Screenshot = folder / "no-such-folder" / "shot.png";
    Log::SetSilenced(true);
    const Result<int> failed = RunWindow(options);
    Log::SetSilenced(false);
    // The result holds a value because the run itself took place; the failed picture shows only in
    // the exit code.
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed.value(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvorn
