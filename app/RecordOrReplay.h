#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrameLoop.h"
#include "app/RecordingFile.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"

namespace halvorn {

class World;

// How a run is recorded: taken before the session opens its save, so that it can tell whether the run
// begins on a fresh one. A window size of 0 is a headless run.
RecordingHeader RecordingHeaderFor(const PlayOptions& play, int windowWidth = 0, int windowHeight = 0);

// A run's own steps, recorded or played back from a recording as the options ask, or as they are.
class RecordOrReplay {
public:
    RecordOrReplay(World& world, FrameSteps& own) : _world(&world), _own(&own) {}

    // False, with the reason printed, when the recording cannot be opened for writing.
    [[nodiscard]] bool Begin(const std::optional<std::filesystem::path>& recordFile,
                             const RecordingHeader& header, const Recording* replay = nullptr);
    FrameSteps& Steps();
    // After the frame loop, while the world is still there. False, with the reason printed, when the
    // recording could not be written whole.
    [[nodiscard]] bool End();

private:
    World* _world;
    FrameSteps* _own;
    std::unique_ptr<SessionRecorder> _recorder;
    std::optional<SessionReplay> _replay;
};

// Prints whether a replay's game figures are those of its recording, naming each that differs: 0 when
// they are the same, 1 when not or when the recording has none (its run did not finish).
int CompareWithRecording(const Recording& recording, const RunReport& replayed);

}  // namespace halvorn
