#pragma once

#include <filesystem>

#include "app/HeadlessRun.h"

namespace halvorn {

// A save folder of a replay's own, made empty in the system's temporary folder and removed with
// everything in it at the end: a replay begins on an empty save, as the recorded run did, and never
// touches the player's.
class ScratchSaveFolder {
public:
    ScratchSaveFolder();
    ~ScratchSaveFolder();
    ScratchSaveFolder(const ScratchSaveFolder&) = delete;
    ScratchSaveFolder& operator=(const ScratchSaveFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Plays the recording in `file` back headless with the options' content and save folder, prints the run's
// summary as a headless run does and compares its game figures with the recorded ones: 0 when they are
// the same, 1 when any differs (each is named) or the recording cannot be read.
int RunReplay(const std::filesystem::path& file, HeadlessRunOptions options);

}  // namespace halvorn
