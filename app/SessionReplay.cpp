/*
 * Feeds recorded frames to the world in place of live input and time. _next is the frame being
 * played: BeforeFrame and FrameDelta read it, and AfterTick moves it on.
 */
#include "app/SessionReplay.h"

#include "engine/scene/World.h"

namespace halvorn {

FrameSteps::Next SessionReplay::BeforeFrame() {
    if (_next >= _recording->Frames.size()) return Next::Quit;
    const Next next = _inner->BeforeFrame();
    // A skipped frame leaves _next alone, so the same recorded frame is offered next time.
    if (next != Next::Play) return next;
    const RecordedFrame& frame = _recording->Frames[_next];
    if (frame.PausedBefore) {
        _world->NotifyApplicationPause(true);
        _world->NotifyApplicationPause(false);
    }
    Input& input = _world->GetInput();
    if (input.ScreenWidth() != frame.ScreenWidth || input.ScreenHeight() != frame.ScreenHeight)
        input.SetScreenSize(frame.ScreenWidth, frame.ScreenHeight);
    const std::vector<RecordedFrame>& frames = _recording->Frames;
    // The neighbouring frames go along too; the first has an empty one before it, the last a null
    // after it.
    frame.Input.FeedInto(input, _next > 0 ? frames[_next - 1].Input : InputFrame{},
                         _next + 1 < frames.size() ? &frames[_next + 1].Input : nullptr);
    return Next::Play;
}

std::optional<float> SessionReplay::FrameDelta() {
    return _recording->Frames[_next].Delta;
}

void SessionReplay::AfterTick(const FrameMoments& frame) {
    ++_next;
    _inner->AfterTick(frame);
}

}  // namespace halvorn
