/*
 * Moves the captured log entries into the two counters and out to stderr, then clears the capture
 * so that the next drain does not count them again; silencing stops the printing but not the
 * counting.
 */
#include "app/LogTally.h"

#include <cstdio>

namespace halvorn {

void LogTally::Drain() {
    for (const LogEntry& entry : _capture.Entries()) {
        if (entry.Level == LogLevel::Error) ++_errors;
        if (entry.Level == LogLevel::Warning) ++_warnings;
        if (!Log::IsSilenced()) {
            std::fprintf(stderr, "%s\n", Log::FormatLine(entry.Level, entry.Message, entry.Context).c_str());
        }
    }
    _capture.Clear();
}

}  // namespace halvorn
