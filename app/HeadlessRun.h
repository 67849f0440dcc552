#pragma once

#include <filesystem>
#include <optional>

#include "app/FrameLoop.h"

namespace halvorn {

struct Recording;

struct HeadlessRunOptions {
    // Frames are always 1/60 s long with automated play or a fixed frame time.
    PlayOptions Play;
    std::optional<std::filesystem::path> ReportFile;  // where the summary goes as JSON, if anywhere
    // Played back instead of new input, for as many frames as it holds; its game figures are compared.
    const Recording* Replay = nullptr;
};

// Runs the game without a window for the frames or seconds asked (10 seconds of game by default, 180 with
// automated play), starting from the start-up scene of the content folder. Prints a progress line every
// 30 seconds of game and a summary at the end, and returns the process exit code. Analytics reports go to
// the event log in the save folder, and are uploaded when an address is given (a bad one is logged and
// the run goes on). A replay exits 1 when its game figures differ from the recorded ones.
int RunHeadless(const HeadlessRunOptions& options);

}  // namespace halvorn
