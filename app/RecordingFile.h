#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputFrame.h"
#include "app/RunReport.h"
#include "engine/core/Result.h"

namespace halvorn {

// How the recorded run was started: what a replay needs (the seed) and what tells a reader where the
// recording came from.
struct RecordingHeader {
    uint64_t Seed = 1;
    bool Window = false;  // a window run, else headless
    int Width = 0;        // the window size asked for; 0 for a headless run
    int Height = 0;
    bool Autoplay = false;
    bool FixedFrameTime = false;
    int Frames = 0;      // as asked; 0 when not
    double Seconds = 0;  // as asked; 0 when not
    // Whether the run began without a save file; a replay always begins on an empty save.
    bool FreshSave = true;
    // Where the run's remote tuning came from, as its log lines name it.
    std::string RemoteTuning = "built-in defaults";
};

// One played frame: how long it was, the screen it was played on, whether the game was paused (the
// window lost focus) since the frame before, and its input.
struct RecordedFrame {
    float Delta = 0.0f;
    int ScreenWidth = Input::REFERENCE_SCREEN_WIDTH;
    int ScreenHeight = Input::REFERENCE_SCREEN_HEIGHT;
    bool PausedBefore = false;
    InputFrame Input;
};

struct Recording {
    RecordingHeader Header;
    std::vector<RecordedFrame> Frames;
    // The report of the recorded run's game figures, as JSON; none when the run never finished.
    std::optional<std::string> ReportJson;
};

// Writes a recording as JSON lines, one per frame as it is played, so that a run that is killed keeps
// the frames it played: the header first, each frame with only what changed since the one before, the
// report last.
class RecordingWriter {
public:
    [[nodiscard]] static Result<std::unique_ptr<RecordingWriter>> Open(const std::filesystem::path& file,
                                                                       const RecordingHeader& header);
    void Write(const RecordedFrame& frame);
    [[nodiscard]] Status Finish(const RunReport& report);

private:
    explicit RecordingWriter(const std::filesystem::path& file);

    std::filesystem::path _file;
    std::ofstream _out;
    std::optional<RecordedFrame> _previous;
};

// A recording as RecordingWriter writes it; a damaged one is an error naming the file, the line and
// what is wrong there.
[[nodiscard]] Result<Recording> ReadRecording(const std::filesystem::path& file);

}  // namespace halvorn
