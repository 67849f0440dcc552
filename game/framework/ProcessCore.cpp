/*
 * Drives a timed run in stages: StartProcessing numbers the run and gives the subclass a
 * preparation callback, BeginProgressRun answers that callback with a 0-to-1 tween, and
 * CompleteRun returns to idle and reports the end. The preparation and completion callbacks both
 * carry the run number, so one left over from a stopped or replaced run is ignored.
 */
#include "game/framework/ProcessCore.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace halvorn {

void ProcessCore::StartProcessing() {
    if (_isWorking) return;
    _isWorking = true;
    const uint64_t run = ++_runCount;
    // Set before OnProcessStart, because a subclass may call back from inside it and
    // BeginProgressRun compares against this number.
    _preparingRun = run;
    // A handle, not `this`: a subclass may keep the callback until after this process is gone.
    Ref<ProcessCore> self = Handle<ProcessCore>();
    OnProcessStart([self, run] {
        if (ProcessCore* process = self.Get()) process->BeginProgressRun(run);
    });
}

void ProcessCore::ForceStopProcessing() {
    if (!_isWorking) return;
    _isWorking = false;
    _preparingRun = 0;
    // The tween goes before the fraction is reset, so no later step can move it off 0 again.
    KillProcessTween();
    CurrentProcessPercentage = 0.0f;
    OnProcessForcedToStop();
}

void ProcessCore::OnDestroy() {
    _preparingRun = 0;
    KillProcessTween();
}

void ProcessCore::BeginProgressRun(uint64_t run) {
    // If run 1 is stopped while preparing and run 2 starts, the late callback of run 1 finds 2
    // here and returns.
    if (run != _preparingRun || !_isWorking || IsDestroyed()) return;
    // Cleared so that a second call of the same callback fails the check above.
    _preparingRun = 0;
    Ref<ProcessCore> self = Handle<ProcessCore>();
    _processTween = GetWorld()
                        .Tweens()
                        .Value(0.0f, 1.0f, ProcessingDuration,
                               [self](float value) {
                                   ProcessCore* process = self.Get();
                                   if (process == nullptr) return;
                                   process->CurrentProcessPercentage = value;
                                   process->OnProcess();
                               })
                        .SetEase(Ease::Linear)
                        .SetClock(TweenClock::Game)
                        .SetTarget(static_cast<const Component*>(this))
                        .OnComplete([self, run] {
                            if (ProcessCore* process = self.Get()) process->CompleteRun(run);
                        });
}

void ProcessCore::CompleteRun(uint64_t run) {
    if (run != _runCount || !_isWorking) return;
    // Idle state is restored before the end callbacks, since they may start the next run; clearing
    // the handle after them would lose that run's tween.
    _processTween = TweenHandle();
    _isWorking = false;
    CurrentProcessPercentage = 0.0f;
    OnProcessEndAction.Invoke();
    OnProcessEnd();
}

void ProcessCore::KillProcessTween() {
    _processTween.Kill();
    _processTween = TweenHandle();
}

// Every timed process chains this from its own Reflect.
void ProcessCore::Reflect(TypeBuilder<ProcessCore>& builder) {
    builder.Field("ProcessingDuration", &ProcessCore::ProcessingDuration)
        .Operation("StartProcessing", &ProcessCore::StartProcessing)
        .Operation("ForceStopProcessing", &ProcessCore::ForceStopProcessing);
}

}  // namespace halvorn
