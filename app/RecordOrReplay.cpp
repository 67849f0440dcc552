/*
 * Layers replay and recording around a run's own frame steps. Begin puts a replay over the own
 * steps when there is one, then a recorder over whichever of the two is outermost, and Steps hands
 * out the top layer, so a replay can itself be recorded. Begin therefore comes before Steps, and
 * End after the loop to complete the file. The header describes how the run was started, and the
 * comparison at the end judges a replay by its figures.
 */
#include "app/RecordOrReplay.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameFigures.h"
#include "engine/services/RemoteConfig.h"

namespace halvorn {

RecordingHeader RecordingHeaderFor(const PlayOptions& play, int windowWidth, int windowHeight) {
    // The overload with an error code does not throw; a path that cannot be examined reads as not
    // existing, and so as a fresh save.
    std::error_code ignored;
    return {.Seed = play.Session.Seed,
            .Window = windowWidth > 0,
            .Width = windowWidth,
            .Height = windowHeight,
            .Autoplay = play.Autoplay,
            .FixedFrameTime = play.FixedFrameTime,
            .Frames = play.Frames,
            .Seconds = play.Seconds,
            .FreshSave = !std::filesystem::exists(play.Session.SaveDirectory / "save.db", ignored),
            .RemoteTuning = RemoteConfig::Current().Origin()};
}

bool RecordOrReplay::Begin(const std::optional<std::filesystem::path>& recordFile,
                           const RecordingHeader& header, const Recording* replay) {
    // The replay has to exist before the recorder is opened, since the recorder is given it as the
    // steps to wrap.
    if (replay) _replay.emplace(*replay, *_world, *_own);
    if (!recordFile) return true;
    Result<std::unique_ptr<SessionRecorder>> opened = SessionRecorder::Open(
        *recordFile, header, *_world, _replay ? static_cast<FrameSteps&>(*_replay) : *_own);
    if (!opened) {
        std::fprintf(stderr, "halvorn: no recording: %s\n", opened.error().c_str());
        return false;
    }
    _recorder = std::move(opened).value();
    return true;
}

FrameSteps& RecordOrReplay::Steps() {
    if (_recorder) return *_recorder;
    if (_replay) return *_replay;
    return *_own;
}

bool RecordOrReplay::End() {
    // A run that is not recorded has nothing to finish, and that counts as success.
    if (!_recorder) return true;
    const Status finished = _recorder->Finish();
    if (!finished)
        std::fprintf(stderr, "halvorn: the recording is not whole: %s\n", finished.error().c_str());
    return static_cast<bool>(finished);
}

int CompareWithRecording(const Recording& recording, const RunReport& replayed) {
    if (!recording.ReportJson) {
        std::printf(
            "replay: the recording ends without its run's figures (that run did not finish); nothing "
            "to compare\n");
        return 1;
    }
    const std::vector<std::string> differences = GameFigureDifferences(*recording.ReportJson, replayed);
    if (differences.empty()) {
        std::printf("replay: every game figure is the recorded one\n");
        return 0;
    }
    for (const std::string& difference : differences)
        std::printf("replay: differs: %s\n", difference.c_str());
    return 1;
}

}  // namespace halvorn
