#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/services/AnalyticsSink.h"

struct sqlite3;
struct sqlite3_stmt;

namespace halvorn {

// One report as the event log keeps it.
struct LoggedEvent {
    int64_t Id = 0;      // the order of recording within the file
    int64_t TimeMs = 0;  // wall clock, milliseconds since 1970 UTC
    std::string Session;
    int64_t Sequence = 0;  // 1, 2, ... within the session
    AnalyticsEvent Event;
    bool Sent = false;
};

// The event as a JSON object: time (ISO 8601 UTC), session, sequence, kind, name, level and parameters
// (an object, in the order they were given); `withSent` adds whether a collector has taken it.
std::string ToJson(const LoggedEvent& event, bool withSent);

std::string_view ToString(AnalyticsKind kind);
std::optional<AnalyticsKind> AnalyticsKindNamed(std::string_view name);

// How a report's parameters are stored: a JSON object in their order. JSON has no NaN or infinity, so
// those are kept as null and read back as NaN.
std::string EncodeParameters(const std::vector<std::pair<std::string, AnalyticsValue>>& parameters);
Result<std::vector<std::pair<std::string, AnalyticsValue>>> DecodeParameters(std::string_view text);

// A prepared statement, finalised with its owner.
class LogStatement {
public:
    LogStatement() = default;
    explicit LogStatement(sqlite3_stmt* statement) : _statement(statement) {}
    ~LogStatement();
    LogStatement(LogStatement&& other) noexcept : _statement(other._statement) { other._statement = nullptr; }
    LogStatement& operator=(LogStatement&& other) noexcept;
    LogStatement(const LogStatement&) = delete;
    LogStatement& operator=(const LogStatement&) = delete;

    sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3_stmt* _statement = nullptr;
};

// One connection to an event log file, checked to be one. The writer creates the file; the uploader
// opens it for marking rows sent; the dump only reads. A connection is used by one thread only.
class AnalyticsLogDatabase {
public:
    enum class Access { Create, ReadWrite, ReadOnly };

    struct Opened {
        std::unique_ptr<AnalyticsLogDatabase> Database;  // null when the file could not be used
        std::string Error;                               // why, naming the file
        bool NotALog = false;  // the file is something else (another program's, damaged, not a database)
    };

    static Opened Open(const std::filesystem::path& file, Access access);
    ~AnalyticsLogDatabase();
    AnalyticsLogDatabase(const AnalyticsLogDatabase&) = delete;
    AnalyticsLogDatabase& operator=(const AnalyticsLogDatabase&) = delete;

    sqlite3* Handle() const { return _db; }
    const std::filesystem::path& Path() const { return _path; }

    Result<LogStatement> Prepare(std::string_view sql) const;
    // Runs a statement of fixed SQL (no value of a report ever goes through here).
    Status Execute(const char* sql) const;
    // "analytics log <file>: <what> (<SQLite's message>)"
    std::string Failure(std::string_view what) const;

    // Moves a file that is not a log, with its journals, to "<file>.corrupt-<UTC time>"; the new path.
    static Result<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                   std::chrono::system_clock::time_point now);

private:
    AnalyticsLogDatabase(sqlite3* db, std::filesystem::path path) : _db(db), _path(std::move(path)) {}

    sqlite3* _db;
    std::filesystem::path _path;
};

}  // namespace halvorn
