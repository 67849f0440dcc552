/*
 * Turns a recorded run into a headless one and gives replays a disposable save folder. RunReplay
 * reads the recording, warns on standard output where the replay's starting conditions differ,
 * then overwrites the play options with the recorded ones and hands over to RunHeadless, whose
 * result it returns. A read failure ends it with 1 before anything runs.
 */
#include "app/ReplayRun.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>

#include "app/RecordingFile.h"
#include "engine/services/RemoteConfig.h"

namespace halvorn {

ScratchSaveFolder::ScratchSaveFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "halvorn-replay-XXXXXX").string();
    // mkdtemp writes the real name over the six X's in place, so the pattern is the folder's path
    // afterwards. If either call fails, the path stays empty and the destructor removes nothing.
    if (!error && mkdtemp(pattern.data()) != nullptr) _path = pattern;
}

ScratchSaveFolder::~ScratchSaveFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

int RunReplay(const std::filesystem::path& file, HeadlessRunOptions options) {
    Result<Recording> read = ReadRecording(file);
    if (!read) {
        std::fprintf(stderr, "halvorn: %s\n", read.error().c_str());
        return 1;
    }
    const Recording recording = std::move(read).value();
    if (!recording.Header.FreshSave) {
        std::printf(
            "replay: the recorded run began on a save of its own, which a recording does not hold; this "
            "replay "
            "begins on an empty save and may play differently\n");
    }
    const std::string& tuning = RemoteConfig::Current().Origin();
    // A difference in tuning or starting save only warns; the replay still goes on.
    if (recording.Header.RemoteTuning != tuning) {
        std::printf(
            "replay: the recorded run played remote tuning from %s, this replay from %s (--remote-config "
            "gives it); it may play differently\n",
            recording.Header.RemoteTuning.c_str(), tuning.c_str());
    }
    // The automated player's finger is in the recording; it does not play again.
    options.Play.Session.Seed = recording.Header.Seed;
    // The recording's length replaces the caller's limits: 600 recorded frames give Frames = 600.
    options.Play.Frames = static_cast<int>(recording.Frames.size());
    options.Play.Seconds = 0;
    options.Play.Autoplay = false;
    // Only a pointer is passed, so the recording must stay alive until RunHeadless returns.
    options.Replay = &recording;
    return RunHeadless(options);
}

}  // namespace halvorn
