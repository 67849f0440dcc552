#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

// Listens to the end of one process at a time: listening to the next, or stopping, first drops the
// subscription to the last. A process that is gone is simply forgotten.
class ProcessEndListener {
public:
    ProcessEndListener() = default;
    ProcessEndListener(const ProcessEndListener&) = delete;
    ProcessEndListener& operator=(const ProcessEndListener&) = delete;
    ~ProcessEndListener() { Stop(); }

    void Listen(ProcessCore& process, std::function<void()> onEnd) {
        Stop();
        _process = process.Handle<ProcessCore>();
        _subscription = process.OnProcessEndAction.Subscribe(std::move(onEnd), process.GetHandleId());
    }
    void Stop() {
        if (ProcessCore* process = _process.Get()) process->OnProcessEndAction.Unsubscribe(_subscription);
        _process = {};
        _subscription = {};
    }

private:
    Ref<ProcessCore> _process;
    SubscriptionToken _subscription;
};

}  // namespace halvorn
