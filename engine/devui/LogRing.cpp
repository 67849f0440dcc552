/*
 * Collects log entries through a listener into a ring buffer and answers queries by scanning it.
 */
#include "engine/devui/LogRing.h"

#if HALVORN_DEV_FEATURES

namespace halvorn {

LogRing::LogRing(size_t capacity)
    : _entries(capacity), _listener([this](const LogEntry& entry) { _entries.Push(entry); }) {}

// The pointers lead into the ring, so use them before another entry is logged or the ring is
// cleared.
std::vector<const LogEntry*> LogRing::Lines(LogLevel minimum) const {
    std::vector<const LogEntry*> lines;
    for (size_t i = 0; i < _entries.Size(); ++i) {
        const LogEntry& entry = _entries.At(i);
        if (entry.Level >= minimum) lines.push_back(&entry);
    }
    return lines;
}

size_t LogRing::Count(LogLevel level) const {
    size_t count = 0;
    for (size_t i = 0; i < _entries.Size(); ++i) {
        if (_entries.At(i).Level == level) ++count;
    }
    return count;
}

}  // namespace halvorn

#endif
