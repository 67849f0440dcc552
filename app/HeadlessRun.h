#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace halvorn {

struct HeadlessRunOptions {
    int Frames = 0;      // 0: decided by Seconds, or the default length
    double Seconds = 0;  // 0: decided by Frames, or the default length
    uint64_t Seed = 1;
    bool FixedFrameTime = false;
    // Plays the game with the automated player; frames are then always 1/60 s long.
    bool Autoplay = false;
    std::filesystem::path ContentFolder;      // the game's assets
    std::filesystem::path SaveDirectory;      // the save store's folder; the event log lives there too
    std::optional<std::string> AnalyticsUrl;  // where the event log is uploaded, if anywhere
    std::optional<std::filesystem::path> ReportFile;  // where the summary goes as JSON, if anywhere
};

// Runs the game without a window for the frames or seconds asked (10 seconds of game by default, 180 with
// automated play), starting from the start-up scene of the content folder. Prints a progress line every
// 30 seconds of game and a summary at the end, and returns the process exit code. Analytics reports go to
// the event log in the save folder, and are uploaded when an address is given (a bad one is logged and
// the run goes on).
int RunHeadless(const HeadlessRunOptions& options);

}  // namespace halvorn
