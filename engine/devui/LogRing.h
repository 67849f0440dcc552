#pragma once

#if HALVORN_DEV_FEATURES

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/devui/RingBuffer.h"

namespace halvorn {

// The recent lines of the development log, for the log panel: it listens from its construction on and
// keeps the last `capacity` entries, also those a capture or silencing keeps off stderr.
class LogRing {
public:
    static constexpr size_t DEFAULT_CAPACITY = 1000;

    explicit LogRing(size_t capacity = DEFAULT_CAPACITY);
    LogRing(const LogRing&) = delete;
    LogRing& operator=(const LogRing&) = delete;

    const RingBuffer<LogEntry>& Entries() const { return _entries; }
    // The kept entries at `minimum` or above, oldest first.
    std::vector<const LogEntry*> Lines(LogLevel minimum) const;
    // Entries of this level among those kept.
    size_t Count(LogLevel level) const;
    void Clear() { _entries.Clear(); }

private:
    RingBuffer<LogEntry> _entries;
    LogListener _listener;
};

}  // namespace halvorn

#endif
