#pragma once

#include <cstddef>

#include "app/FrameLoop.h"
#include "app/RecordingFile.h"

namespace halvorn {

class World;

// Plays a recording back around a run's own steps: before each frame the recorded pauses, screen and
// input, and the recorded frame time; the run ends after the last recorded frame.
class SessionReplay : public FrameSteps {
public:
    SessionReplay(const Recording& recording, World& world, FrameSteps& inner)
        : _recording(&recording), _world(&world), _inner(&inner) {}

    Next BeforeFrame() override;
    std::optional<float> FrameDelta() override;
    void AfterTick(const FrameMoments& frame) override;
    void AfterFrame(const FrameMoments& frame) override { _inner->AfterFrame(frame); }
    bool EndFrame(const FrameMoments& frame, bool last) override { return _inner->EndFrame(frame, last); }

private:
    const Recording* _recording;
    World* _world;
    FrameSteps* _inner;
    size_t _next = 0;
};

}  // namespace halvorn
