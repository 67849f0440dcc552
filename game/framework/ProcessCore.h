#pragma once

#include <cstdint>
#include <functional>

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// The base of every timed job with a progress fraction: something starts, the fraction runs from 0 to 1
// over `ProcessingDuration` seconds of game time while the owner shows it, and then the owner does its
// work. The player walking away stops it.
//
// Idle -> StartProcessing -> preparing (the subclass readies itself and calls back) -> running (the
// tween is alive) -> completed (idle again, OnProcessEndAction, then OnProcessEnd). A forced stop goes
// back to idle from preparing or running without any end callback.
class ProcessCore : public Component {
public:
    // Raised when a run completes, never when it is stopped.
    Event<> OnProcessEndAction;
    float ProcessingDuration = 3.0f;
    float CurrentProcessPercentage = 0.0f;

    static void Reflect(TypeBuilder<ProcessCore>& builder);
    bool IsWorking() const { return _isWorking; }

    // Does nothing while a process is already preparing or running.
    void StartProcessing();
    // Does nothing while idle. The run ends where it is: no end callback, the fraction back to 0.
    void ForceStopProcessing();

    // Subclasses that override this must call it, so that no tween calls back into a dead process.
    void OnDestroy() override;

protected:
    void SetIsWorking(bool isWorking) { _isWorking = isWorking; }

    // Get ready, then call `onPreparationCompleted` to start the clock (most subclasses do so at once).
    // A subclass that cannot start calls ForceStopProcessing() instead and drops the callback. The
    // callback only ever starts the run it was made for: once that run has been stopped, or a new one
    // has begun, calling it does nothing, and calling it twice starts the clock once.
    virtual void OnProcessStart(std::function<void()> onPreparationCompleted) = 0;
    // Each progress step, after CurrentProcessPercentage has moved.
    virtual void OnProcess() = 0;
    // Once, when the run completes. IsWorking is already false, so a subclass may start the next run
    // from here; even at a duration of 0 the next run completes no earlier than the next tween update.
    virtual void OnProcessEnd() = 0;
    virtual void OnProcessForcedToStop() {}

private:
    void BeginProgressRun(uint64_t run);
    void CompleteRun(uint64_t run);
    void KillProcessTween();

    bool _isWorking = false;
    TweenHandle _processTween;
    uint64_t _runCount = 0;
    // The run whose preparation callback may still start the clock; 0 when none may.
    uint64_t _preparingRun = 0;
};

}  // namespace halvorn
