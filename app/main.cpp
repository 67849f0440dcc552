/*
 * Turns the command line into one way of running the program: printing and leaving, checking
 * content, dumping the analytics log, replaying, taking a screenshot, playing in a window or
 * playing headless. The branches are tried in that order, so an earlier one wins when several were
 * asked for. On the way down one set of play options is filled in, save folder first and content
 * folder last, and handed to the mode that runs. Only a failed window falls through to another
 * mode, the headless run at the end.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "app/HeadlessRun.h"
#include "app/ReplayRun.h"
#include "app/StartupSceneLoader.h"
#include "app/WindowRun.h"
#include "engine/assets/ContentValidator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/services/AnalyticsLog.h"
#include "engine/services/AnalyticsLogReader.h"
#include "engine/services/RemoteConfigLoader.h"
#include "game/RegisterGameTypes.h"

namespace {

// The count is reduced to 0 or 1 because an exit status keeps only its low eight bits: 256
// problems returned as they are would look like success.
int Validate(const std::string& directory) {
    halvorn::TypeRegistry registry;
    halvorn::RegisterGameTypes(registry);
    const int problems = halvorn::RunContentValidator(directory, registry, std::cout,
                                                      halvorn::StartupSceneLoader::LOADED_SCENES);
    return problems == 0 ? 0 : 1;
}

// A desktop session has a display server to open a window on; a server, a container or CI has none.
bool HasDisplay() {
    // A variable that is merely set counts, even if it is empty or names a display that cannot be
    // opened; RunWindow then returns an error and main goes on headless.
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
    const halvorn::ParsedCommandLine parsed = halvorn::ParseCommandLine({argv, static_cast<size_t>(argc)});
    std::fputs(parsed.Output.c_str(), stdout);
    std::fputs(parsed.Error.c_str(), stderr);
    if (!parsed.Options) return parsed.ExitCode;
    const halvorn::CommandLineOptions& asked = *parsed.Options;
    if (asked.Validate) return Validate(*asked.Validate);

    halvorn::WindowRunOptions window = asked.Window;
    // Replaces the default, which was taken only when the options were constructed and would leave
    // out the time before that.
    window.StartedAt = started;
    // A reference, so that whatever is set on it below reaches the window run as well.
    halvorn::PlayOptions& play = window.Play;
    std::optional<std::string> saveDirectory = asked.SaveDirectory;
    // Declared at this level so that the folder object lives until the replay has returned.
    std::optional<halvorn::ScratchSaveFolder> replaySave;
    if (asked.ReplayFile && !saveDirectory) {
        if (replaySave.emplace().Path().empty()) {
            std::fprintf(stderr,
                         "halvorn: no folder for the replay's save could be made in the temporary folder\n");
            return 1;
        }
        saveDirectory = replaySave->Path().string();
    }
    if (asked.RecordFile) play.RecordFile = *asked.RecordFile;
    // Settled before the next steps because both the analytics dump and the remote configuration
    // look in this folder.
    play.Session.SaveDirectory =
        saveDirectory ? std::filesystem::path(*saveDirectory) : halvorn::DefaultSaveDirectory();
    // Comes before the search for content, so the log can be dumped on a machine that has none.
    if (asked.AnalyticsDump) return DumpAnalytics(play.Session.SaveDirectory);
    // Remote tuning is read before any world exists: the managers read it when they are created.
    halvorn::RemoteConfig::SetCurrent(
        halvorn::RemoteConfigLoader::FromCommandLine(asked.RemoteConfig, play.Session.SaveDirectory));
    auto content = halvorn::FindContentFolder(
        asked.ContentFolder ? std::optional<std::filesystem::path>(*asked.ContentFolder) : std::nullopt);
    if (!content) {
        std::fprintf(stderr, "halvorn: %s\n", content.error().c_str());
        return halvorn::ParsedCommandLine::EXIT_USAGE;
    }
    play.Session.ContentFolder = content.value();
    if (asked.ReplayFile) {
        halvorn::HeadlessRunOptions options{.Play = play};
        if (asked.ReportFile) options.ReportFile = *asked.ReportFile;
        return halvorn::RunReplay(*asked.ReplayFile, options);
    }
    if (asked.Screenshot) {
        if (asked.Headless) {
            std::fprintf(stderr, "halvorn: --screenshot draws the game; it cannot be --headless\n");
            return halvorn::ParsedCommandLine::EXIT_USAGE;
        }
        window.Offscreen = true;
        window.Screenshot = *asked.Screenshot;
        // HasDisplay is not asked, as the offscreen driver needs no display. An error ends the
        // program here, since a headless run could not deliver the picture.
        const halvorn::Result<int> shot = halvorn::RunWindow(window);
        if (shot) return shot.value();
        std::fprintf(stderr, "halvorn: no screenshot: %s\n", shot.error().c_str());
        return 1;
    }
    if (!asked.Headless && HasDisplay()) {
        const halvorn::Result<int> played = halvorn::RunWindow(window);
        if (played) return played.value();
        // Going on cannot play the game twice: RunWindow returns an error only before a game was
        // started.
        std::fprintf(stderr, "halvorn: no window (%s); playing headless\n", played.error().c_str());
    }
    halvorn::HeadlessRunOptions options{.Play = play};
    if (asked.ReportFile) options.ReportFile = *asked.ReportFile;
    // Without a window and without a length asked for, the game plays itself for its default length, on
    // a save of its own unless one is given: the automated player's progress is not the player's.
    std::optional<halvorn::ScratchSaveFolder> ownSave;
    if (!asked.Headless && !asked.LengthAsked) {
        options.Play.Autoplay = true;
        // Still empty means that no folder was given, because the replay branch, which also fills
        // it, has returned by now.
        if (!saveDirectory) {
            if (ownSave.emplace().Path().empty()) {
                std::fprintf(stderr, "halvorn: no folder for the automated player's save could be made\n");
                return 1;
            }
            options.Play.Session.SaveDirectory = ownSave->Path();
            std::fprintf(stderr, "halvorn: the automated player plays on a save of its own, not on yours\n");
        }
    }
    return halvorn::RunHeadless(options);
}
