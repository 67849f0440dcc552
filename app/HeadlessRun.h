#pragma once

#include <cstdint>
#include <filesystem>

namespace halvorn {

struct HeadlessRunOptions {
    int Frames = 0;      // 0: decided by Seconds, or the default length
    double Seconds = 0;  // 0: decided by Frames, or the default length
    uint64_t Seed = 1;
    bool FixedFrameTime = false;
    std::filesystem::path SaveDirectory;  // the save store's folder
};

// Runs the world without a window for the frames or seconds asked (10 seconds of game by default),
// prints one summary line and returns the process exit code.
int RunHeadless(const HeadlessRunOptions& options);

}  // namespace halvorn
