#pragma once

#include <filesystem>
#include <memory>

#include "app/FrameLoop.h"
#include "app/PlayProgress.h"
#include "app/RecordingFile.h"

namespace halvorn {

class World;

// Records a run as it is played, around the run's own steps: every played frame's time, screen and the
// input the game saw (the automated player's finger too), and the pauses between frames; at the end the
// game figures of the run, which a replay must give again.
class SessionRecorder : public FrameSteps {
public:
    [[nodiscard]] static Result<std::unique_ptr<SessionRecorder>> Open(const std::filesystem::path& file,
                                                                       const RecordingHeader& header,
                                                                       World& world, FrameSteps& inner);

    Next BeforeFrame() override;
    std::optional<float> FrameDelta() override { return _inner->FrameDelta(); }
    void AfterTick(const FrameMoments& frame) override;
    void AfterFrame(const FrameMoments& frame) override;
    bool EndFrame(const FrameMoments& frame, bool last) override { return _inner->EndFrame(frame, last); }

    // After the frame loop, while the world is still there: writes the game figures and closes the file.
    [[nodiscard]] Status Finish();

private:
    SessionRecorder(std::unique_ptr<RecordingWriter> writer, World& world, FrameSteps& inner);

    std::unique_ptr<RecordingWriter> _writer;
    World* _world;
    FrameSteps* _inner;
    PlayProgress _progress;
    RecordedFrame _frame;
};

}  // namespace halvorn
