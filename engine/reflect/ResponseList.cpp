#include "engine/reflect/ResponseList.h"

#include "engine/core/Log.h"

namespace halvorn {

void ResponseList::Invoke() const {
    if (_depth >= MAX_NESTING) {
        Log::Write(LogLevel::Error,
                   "A response list fired itself " + std::to_string(MAX_NESTING) +
                       " times in a row; the call is dropped",
                   _calls.empty() ? std::string_view() : std::string_view(_calls.front().Description));
        return;
    }
    ++_depth;
    // By index: a call may add to or clear this very list, and the copy of the call keeps its target
    // function alive while it runs.
    for (size_t i = 0; i < _calls.size(); ++i) {
        const Call& call = _calls[i];
        if (!call.Target.IsNone() && !HandleTable::IsAlive(call.Target)) continue;
        if (!call.Invoke) continue;
        std::function<void()> invoke = call.Invoke;
        invoke();
    }
    --_depth;
}

}  // namespace halvorn
