#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/ContentFolder.h"
#include "app/HeadlessRun.h"
#include "app/ReplayRun.h"
#include "app/WindowRun.h"
#include "engine/assets/ContentValidator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsLogReader.h"
#include "engine/services/RemoteConfigLoader.h"
#include "game/RegisterGameTypes.h"

namespace {

constexpr int EXIT_USAGE = 2;

int Validate(const std::string& directory) {
    halvorn::TypeRegistry registry;
    halvorn::RegisterGameTypes(registry);
    int problems = halvorn::RunContentValidator(directory, registry, std::cout);
    return problems == 0 ? 0 : 1;
}

// A desktop session has a display server to open a window on; a server, a container or CI has none.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

int DumpAnalytics(const std::filesystem::path& saveDirectory) {
    const halvorn::Status dumped =
        halvorn::AnalyticsLogReader::Dump(halvorn::AnalyticsLog::FileIn(saveDirectory), std::cout);
    if (dumped) return 0;
    std::fprintf(stderr, "halvorn: %s\n", dumped.error().c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    halvorn::PlayOptions play;
    halvorn::WindowRunOptions window;
    window.StartedAt = started;
    std::optional<std::string> screenshot;
    bool headless = false;
    std::optional<std::string> validate;
    std::optional<std::string> saveDirectory;
    std::optional<std::string> remoteConfig;
    bool analyticsDump = false;
    std::optional<std::string> contentFolder;
    std::optional<std::string> reportFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> replayFile;

    CLI::App app{"Halvorn: an action-idle base-defence game.", "halvorn"};
    app.add_flag("--headless", headless, "Run without a window (the default where there is no display)");
    app.add_option("--screenshot", screenshot,
                   "Render the game offscreen and write its last frame (frame 60 unless --frames says) to "
                   "this PNG file, then exit");
    app.add_option("--width", window.Width, "Width of the window or screenshot in pixels (default 540)")
        ->check(CLI::PositiveNumber);
    app.add_option("--height", window.Height, "Height of the window or screenshot in pixels (default 960)")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", play.Frames, "Number of frames to run, then exit")->check(CLI::PositiveNumber);
    app.add_option("--seconds", play.Seconds, "Seconds of game time to run, then exit")
        ->check(CLI::PositiveNumber);
    app.add_flag("--autoplay", play.Autoplay,
                 "Play with the automated player, in frames of exactly 1/60 s (180 s of game by default; "
                 "the default without a display)");
    app.add_option("--report", reportFile, "Write the summary of a headless run to this JSON file");
    app.add_option(
        "--assets", contentFolder,
        "The content folder (default: ./assets, else the assets folder of the executable's checkout)");
    app.add_option("--seed", play.Session.Seed, "Seed of the world's random numbers");
    app.add_flag("--fixed-dt", play.FixedFrameTime,
                 "Advance every frame by exactly 1/60 s instead of the measured frame time");
    app.add_option("--save-dir", saveDirectory,
                   "Folder of the save store (default: the per-user data folder)");
    app.add_option("--remote-config", remoteConfig,
                   "Remote tuning: a JSON file, or an http(s) address fetched once at start");
    app.add_flag("--analytics-dump", analyticsDump,
                 "Print the analytics event log of the save folder as JSON lines, then exit");
    app.add_option("--analytics-url", play.Session.AnalyticsUrl,
                   "Also upload the analytics event log to this http(s) address, in batches");
    app.add_option("--record", recordFile,
                   "Record the run's seed, options and every frame's input and time to this file");
    app.add_option("--replay", replayFile,
                   "Play a recording back headless (on an empty save of its own unless --save-dir says) and "
                   "compare its figures with the recorded run's; exit 1 if any differs");
    app.add_option("--validate", validate, "Check every content file under DIR (default assets), then exit")
        ->expected(0, 1)
        ->default_str("assets");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "halvorn: %s\nRun 'halvorn --help' for the options.\n", error.what());
        return EXIT_USAGE;
    }

    if (app.count("--validate") > 0) return Validate(validate.value_or("assets"));

    std::optional<halvorn::ScratchSaveFolder> replaySave;
    if (replayFile && !saveDirectory) {
        if (replaySave.emplace().Path().empty()) {
            std::fprintf(stderr,
                         "halvorn: no folder for the replay's save could be made in the temporary folder\n");
            return 1;
        }
        saveDirectory = replaySave->Path().string();
    }
    if (recordFile) play.RecordFile = *recordFile;
    play.Session.SaveDirectory =
        saveDirectory ? std::filesystem::path(*saveDirectory) : halvorn::DefaultSaveDirectory();
    if (analyticsDump) return DumpAnalytics(play.Session.SaveDirectory);
    // Remote tuning is read before any world exists: the managers read it when they are created.
    halvorn::RemoteConfig::SetCurrent(
        halvorn::RemoteConfigLoader::FromCommandLine(remoteConfig, play.Session.SaveDirectory));
    auto content = halvorn::FindContentFolder(
        contentFolder ? std::optional<std::filesystem::path>(*contentFolder) : std::nullopt);
    if (!content) {
        std::fprintf(stderr, "halvorn: %s\n", content.error().c_str());
        return EXIT_USAGE;
    }
    play.Session.ContentFolder = content.value();
    if (replayFile) {
        halvorn::HeadlessRunOptions options{.Play = play};
        if (reportFile) options.ReportFile = *reportFile;
        return halvorn::RunReplay(*replayFile, options);
    }
    const bool lengthAsked = app.count("--frames") > 0 || app.count("--seconds") > 0;
    window.Play = play;
    if (screenshot) {
        if (headless) {
            std::fprintf(stderr, "halvorn: --screenshot draws the game; it cannot be --headless\n");
            return EXIT_USAGE;
        }
        window.Offscreen = true;
        window.Screenshot = *screenshot;
        const halvorn::Result<int> shot = halvorn::RunWindow(window);
        if (shot) return shot.value();
        std::fprintf(stderr, "halvorn: no screenshot: %s\n", shot.error().c_str());
        return 1;
    }
    if (!headless && HasDisplay()) {
        const halvorn::Result<int> played = halvorn::RunWindow(window);
        if (played) return played.value();
        std::fprintf(stderr, "halvorn: no window (%s); playing headless\n", played.error().c_str());
    }
    halvorn::HeadlessRunOptions options{.Play = play};
    if (reportFile) options.ReportFile = *reportFile;
    // Without a window and without a length asked for, the game plays itself for its default length.
    if (!headless && !lengthAsked) options.Play.Autoplay = true;
    return halvorn::RunHeadless(options);
}
