#include "app/SessionRecorder.h"

#include "app/GameFigures.h"
#include "engine/scene/World.h"

namespace halvorn {

SessionRecorder::SessionRecorder(std::unique_ptr<RecordingWriter> writer, World& world, FrameSteps& inner)
    : _writer(std::move(writer)), _world(&world), _inner(&inner), _progress(world) {}

Result<std::unique_ptr<SessionRecorder>> SessionRecorder::Open(const std::filesystem::path& file,
                                                               const RecordingHeader& header, World& world,
                                                               FrameSteps& inner) {
    Result<std::unique_ptr<RecordingWriter>> writer = RecordingWriter::Open(file, header);
    if (!writer) return Result<std::unique_ptr<SessionRecorder>>::Error(writer.error());
    return Result<std::unique_ptr<SessionRecorder>>::Ok(
        std::unique_ptr<SessionRecorder>(new SessionRecorder(std::move(writer).value(), world, inner)));
}

FrameSteps::Next SessionRecorder::BeforeFrame() {
    const Next next = _inner->BeforeFrame();
    // A left-out frame is a paused game: the window told the world so, and tells it again when it plays.
    if (next == Next::Skip) _frame.PausedBefore = true;
    if (next == Next::Play) {
        // The screen the frame's game sees; drawing may follow a resize only during the tick.
        const Input& input = _world->GetInput();
        _frame.ScreenWidth = input.ScreenWidth();
        _frame.ScreenHeight = input.ScreenHeight();
    }
    return next;
}

void SessionRecorder::AfterTick(const FrameMoments& frame) {
    _inner->AfterTick(frame);
    _frame.Delta = frame.Delta;
    _frame.Input = InputFrame::Capture(_world->GetInput());
    _writer->Write(_frame);
    _frame.PausedBefore = false;
}

void SessionRecorder::AfterFrame(const FrameMoments& frame) {
    _inner->AfterFrame(frame);
    _progress.AfterFrame();
}

Status SessionRecorder::Finish() {
    RunReport report;
    FillGameFigures(report, *_world, _progress);
    return _writer->Finish(report);
}

}  // namespace halvorn
