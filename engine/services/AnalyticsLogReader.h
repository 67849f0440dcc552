#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/core/Result.h"
#include "engine/services/AnalyticsLogDatabase.h"

namespace halvorn {

// Reads an event log that the game writes (AnalyticsLog), on a connection of its own: for the dump and
// for the uploader, which also marks what a collector has taken. Its errors name the file. One thread.
class AnalyticsLogReader {
public:
    // `forMarking`: open for writing the sent marks; otherwise the file is only read.
    static Result<std::unique_ptr<AnalyticsLogReader>> Open(const std::filesystem::path& file,
                                                            bool forMarking);

    // Up to `limit` events recorded after the event `afterId`, oldest first; with `unsentOnly`, only
    // those no collector has taken yet.
    Result<std::vector<LoggedEvent>> Read(int64_t afterId, size_t limit, bool unsentOnly);
    // Marks the unsent events from `firstId` to `lastId` as taken by a collector.
    Status MarkSent(int64_t firstId, int64_t lastId);
    Result<int64_t> CountUnsent();

    // Writes every event of the log at `file` to `out` as one JSON line each (see ToJson), oldest first.
    static Status Dump(const std::filesystem::path& file, std::ostream& out);

private:
    explicit AnalyticsLogReader(std::unique_ptr<AnalyticsLogDatabase> database)
        : _database(std::move(database)) {}

    std::unique_ptr<AnalyticsLogDatabase> _database;
};

}  // namespace halvorn
