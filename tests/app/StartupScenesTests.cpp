/*
 * Covers start-up and base scenes that are absent or broken, seen from two sides. The first test
 * copies the shipped assets, damages the copy, plays it headless and judges the run by its exit
 * code alone. The second hands the content validator the list of scenes the game loads and checks
 * that a gap in the index is reported by number. It uses a small project in memory first and then
 * the shipped assets.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/StartupSceneLoader.h"
#include "engine/assets/ContentValidator.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/RegisterGameTypes.h"

namespace halvorn {
namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = fs::path(HALVORN_SOURCE_DIR) / "assets";

// Replaces the whole file. The stream is a temporary, so the text is flushed and the file closed
// at the end of the statement, before the run opens it.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Leaves one entry out of the index and touches nothing else: SceneIndexWithout(3) lists 0, 2 and
// 4, while scenes/Base.json stays on disk. What is tested is therefore the missing entry, not a
// missing file.
std::string SceneIndexWithout(int buildIndex) {
    std::string entries;
    const std::pair<int, const char*> scenes[] = {{0, "scenes/Startup.json"},
                                                  {2, "scenes/WorldChange.json"},
                                                  {3, "scenes/Base.json"},
                                                  {4, "scenes/Dungeon.json"}};
    for (const auto& [index, file] : scenes) {
        if (index == buildIndex) continue;
        // The comma depends on what has been written so far, not on the index, so leaving out
        // scene 0 gives no leading comma.
        entries += std::string(entries.empty() ? "" : ",") + R"({"index": )" + std::to_string(index) +
                   R"(, "file": ")" + file + "\"}";
    }
    return R"({"scenes": [)" + entries + "]}";
}

// A game with no scene to play is a failed run, whichever scene it lacks and however it lacks it.
TEST(StartupScenes, AHeadlessRunWhoseSceneDoesNotLoadEndsWithExitCode1) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("halvorn-startup-scenes-" + std::to_string(::getpid()));
    struct Case {
        const char* Name;
        std::function<void(const fs::path& content)> Damage;
        int ExitCode;
    };
    // The intact case is the control: it shows that an undamaged copy ends with 0, so a 1 in the
    // other cases comes from the damage.
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, 0},
        {"no base scene in the index",
         [](const fs::path& content) { Write(content / "scenes/index.json", SceneIndexWithout(3)); }, 1},
        {"no start-up scene in the index",
         [](const fs::path& content) { Write(content / "scenes/index.json", SceneIndexWithout(0)); }, 1},
        {"an unreadable base scene",
         [](const fs::path& content) { Write(content / "scenes/Base.json", "{"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh copy, otherwise the damage and the save of the case before
        // would still be there.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(CONTENT, folder / "content", fs::copy_options::recursive);
        c.Damage(folder / "content");
        HeadlessRunOptions options;
        options.Play.Frames = 30;
        options.Play.FixedFrameTime = true;
        options.Play.Session.ContentFolder = folder / "content";
        options.Play.Session.SaveDirectory = folder / "save";
        Log::SetSilenced(true);
        testing::internal::CaptureStdout();
        const int exitCode = RunHeadless(options);
        // Ends the capture as well as returning the text, which is not needed. Without it the next
        // case could not start a capture of its own.
        testing::internal::GetCapturedStdout();
        Log::SetSilenced(false);
        EXPECT_EQ(exitCode, c.ExitCode);
    }
    fs::remove_all(folder);
}

TEST(StartupScenes, TheValidatorNamesEachSceneTheGameLoadsThatTheIndexLacks) {
    TypeRegistry registry;
    RegisterGameTypes(registry);
    // Both entries point to the same scene file, so build index 3 is the only gap that counts.
    // Index 2 is absent as well, and the count of 1 shows that this is not reported.
    const ContentReport lacking =
        ValidateContent(ContentSource::FromMemory({
                            {"project.json", R"({"scenes": "scenes/index.json"})"},
                            {"scenes/index.json", R"({"scenes": [{"index": 0, "file": "scenes/A.json"},
                                                  {"index": 4, "file": "scenes/A.json"}]})"},
                            {"scenes/A.json", R"({"objects": []})"},
                        }),
                        registry, StartupSceneLoader::LOADED_SCENES);
    EXPECT_TRUE(lacking.Contains("scenes/index.json: build index 3 has no scene, and the game loads it"))
        << lacking.ToString();
    EXPECT_EQ(lacking.Count(), 1u) << lacking.ToString();

    std::ostringstream out;
    EXPECT_EQ(RunContentValidator(CONTENT, registry, out, StartupSceneLoader::LOADED_SCENES), 0) << out.str();
}

}  // namespace
}  // namespace halvorn
