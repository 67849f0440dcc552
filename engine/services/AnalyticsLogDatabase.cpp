/*
 * Defines the event log's file format and the SQLite connection that reads and writes it. Open
 * decides whether a file is a log, a fresh database or something foreign, and hands out a
 * connection only when every check and set-up step has passed; otherwise it returns an error text,
 * with NotALog telling the caller that the file itself is the problem. MoveAside then clears such
 * a file out of the way. The encoding functions turn kinds, parameters and whole events into text,
 * and DecodeParameters reads stored parameters back.
 */
#include "engine/services/AnalyticsLogDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

using Json = nlohmann::ordered_json;

// Marks a file as one of our event logs, so that no other database is taken for one.
constexpr int APPLICATION_ID = 0x48614C61;
// SCHEMA writes this number out again as user_version, and no assertion ties the two together, so
// raise both at once.
constexpr int FORMAT_VERSION = 1;
// This is the wait that every connection starts with; a caller may install its own busy handler
// after Open, as AnalyticsLog does.
constexpr int BUSY_TIMEOUT_MS = 2000;

// The partial index keeps finding what is left to upload cheap however long the log has grown.
constexpr const char* SCHEMA =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE events (id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, session TEXT NOT NULL,"
    " sequence INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL, level INTEGER NOT NULL,"
    " parameters TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX events_unsent ON events (id) WHERE sent = 0;"
    "PRAGMA application_id=1214336097;"
    "PRAGMA user_version=1;"
    "COMMIT;";
static_assert(APPLICATION_ID == 1214336097, "the schema's application_id is written out in SCHEMA");

// Open turns on extended result codes, which keep the primary code in the low byte. For example
// 779, a corrupt index, is 3 * 256 + 11, and masking leaves 11, SQLITE_CORRUPT.
bool IsNotADatabase(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Prefix(const std::filesystem::path& file) {
    return "analytics log " + file.string() + ": ";
}

// The += operator on a path adds plain characters with no separator, so "analytics.db" with "-wal"
// becomes "analytics.db-wal", the name SQLite itself uses. The / operator would make a file inside
// a folder.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

std::string IsoTime(int64_t timeMs) {
    // Rounds down for times before 1970 too, so that the milliseconds stay between 0 and 999. For
    // -1 this gives second -1 and 999 ms, where plain division would give second 0 and -1 ms.
    const int64_t seconds = timeMs >= 0 ? timeMs / 1000 : (timeMs - 999) / 1000;
    const int64_t millis = timeMs - seconds * 1000;
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char full[48];
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(millis));
    return full;
}

std::string Dumped(const Json& json) {
    // A name or text from content may not be valid UTF-8; such bytes become replacement characters
    // rather than a failure.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The ordered JSON type keeps the parameters in the order they were reported. If a name occurs
// twice, the later value replaces the earlier one in its place.
Json ParametersJson(const std::vector<std::pair<std::string, AnalyticsValue>>& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        if (const auto* number = std::get_if<int64_t>(&value)) {
            object[name] = *number;
        } else if (const auto* real = std::get_if<double>(&value)) {
            // JSON has no NaN or infinity, so both are stored as null, and DecodeParameters
            // returns both as NaN.
            object[name] = std::isfinite(*real) ? Json(*real) : Json(nullptr);
        } else {
            object[name] = std::get<std::string>(value);
        }
    }
    return object;
}

}  // namespace

// ---- format -----------------------------------------------------------------------------------------

std::string_view ToString(AnalyticsKind kind) {
    // These texts are stored in the kind column and written to the JSON. Changing one would leave
    // older rows with a kind that AnalyticsKindNamed no longer finds.
    switch (kind) {
        case AnalyticsKind::LevelStarted:
            return "level_started";
        case AnalyticsKind::LevelCompleted:
            return "level_completed";
        case AnalyticsKind::LevelFailed:
            return "level_failed";
        case AnalyticsKind::Custom:
            return "custom";
        case AnalyticsKind::ServiceEvent:
            return "service_event";
    }
    return "unknown";
}

std::optional<AnalyticsKind> AnalyticsKindNamed(std::string_view name) {
    // The search runs over this list, not over the enum, so a new kind must be added here as well
    // as to ToString. The text "unknown" matches nothing and gives an empty result.
    for (AnalyticsKind kind :
         {AnalyticsKind::LevelStarted, AnalyticsKind::LevelCompleted, AnalyticsKind::LevelFailed,
          AnalyticsKind::Custom, AnalyticsKind::ServiceEvent}) {
        if (ToString(kind) == name) return kind;
    }
    return std::nullopt;
}

std::string EncodeParameters(const std::vector<std::pair<std::string, AnalyticsValue>>& parameters) {
    return Dumped(ParametersJson(parameters));
}

Result<std::vector<std::pair<std::string, AnalyticsValue>>> DecodeParameters(std::string_view text) {
    using Parameters = std::vector<std::pair<std::string, AnalyticsValue>>;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the same error as valid JSON of the wrong shape.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return Result<Parameters>::Error("the parameters are not a JSON object");
    Parameters parameters;
    for (const auto& [name, value] : object.items()) {
        if (value.is_number_integer() && value <= std::numeric_limits<int64_t>::max()) {
            parameters.emplace_back(name, value.get<int64_t>());
        } else if (value.is_number_float()) {
            // A real number keeps its type through the round trip: 3.0 is written with its decimal
            // point and so comes back as a double, not as an integer.
            parameters.emplace_back(name, value.get<double>());
        } else if (value.is_null()) {
            parameters.emplace_back(name, std::numeric_limits<double>::quiet_NaN());
        } else if (value.is_string()) {
            parameters.emplace_back(name, value.get<std::string>());
        } else {
            // One boolean, array or nested object rejects the whole set; the parameters read
            // before it are not returned.
            return Result<Parameters>::Error("the parameter \"" + name + "\" is not a number or a text");
        }
    }
    return Result<Parameters>::Ok(std::move(parameters));
}

std::string ToJson(const LoggedEvent& event, bool withSent) {
    Json json = Json::object();
    json["time"] = IsoTime(event.TimeMs);
    json["session"] = event.Session;
    json["sequence"] = event.Sequence;
    json["kind"] = std::string(ToString(event.Event.Kind));
    json["name"] = event.Event.Name;
    json["level"] = event.Event.Level;
    json["parameters"] = ParametersJson(event.Event.Parameters);
    if (withSent) json["sent"] = event.Sent;
    return Dumped(json);
}

// ---- statements -------------------------------------------------------------------------------------

LogStatement::~LogStatement() {
    // Finalizing a null pointer does nothing, so a statement that has been moved from can be
    // destroyed like any other.
    sqlite3_finalize(_statement);
}

LogStatement& LogStatement::operator=(LogStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released before the new one is taken over. Without the
        // self-check above, moving an object onto itself would finalize the statement it keeps.
        sqlite3_finalize(_statement);
        _statement = other._statement;
        other._statement = nullptr;
    }
    return *this;
}

// ---- connection -------------------------------------------------------------------------------------

AnalyticsLogDatabase::Opened AnalyticsLogDatabase::Open(const std::filesystem::path& file, Access access) {
    Opened opened;
    std::error_code error;
    // Without SQLITE_OPEN_CREATE a missing file would fail in SQLite anyway; checking first gives
    // a clearer message.
    if (access != Access::Create && !std::filesystem::exists(file, error)) {
        opened.Error = Prefix(file) + "there is no such file";
        return opened;
    }
    const int flags = access == Access::Create     ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READWRITE;
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use
    // one connection at the same time.
    const int code = sqlite3_open_v2(file.string().c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails. Wrapping it before looking at the
    // code means it is closed on every early return, and Failure can still read its message.
    std::unique_ptr<AnalyticsLogDatabase> database(new AnalyticsLogDatabase(db, file));
    if (code != SQLITE_OK) {
        opened.Error = database->Failure("cannot be opened");
        return opened;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    // Reads one number from fixed SQL; the SQLite code of the attempt.
    auto number = [&](const char* sql, int64_t& value) {
        Result<LogStatement> statement = database->Prepare(sql);
        if (!statement) return sqlite3_errcode(db);
        const int step = sqlite3_step(statement.value().Get());
        if (step != SQLITE_ROW) return step;
        value = sqlite3_column_int64(statement.value().Get(), 0);
        return SQLITE_OK;
    };
    int64_t applicationId = 0;
    int64_t version = 0;
    int64_t objects = 0;
    // SQLite opens files lazily, so a file of other content passes sqlite3_open_v2 and is first
    // noticed by these reads.
    for (auto [sql, value] :
         {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
          std::pair{"SELECT count(*) FROM sqlite_master", &objects}}) {
        const int step = number(sql, *value);
        if (step != SQLITE_OK) {
            // A lock or a disk error leaves NotALog false, so a good log that is unreadable for
            // the moment is not moved aside.
            opened.NotALog = IsNotADatabase(step);
            opened.Error = database->Failure(opened.NotALog ? "is not an analytics log" : "cannot be read");
            return opened;
        }
    }
    // A file just created has no tables and an application id of 0, so it counts as fresh. A
    // database with three tables and id 0 does not, and the next check turns it away.
    const bool fresh = objects == 0 && applicationId == 0;
    if (!fresh && applicationId != APPLICATION_ID) {
        opened.NotALog = true;
        opened.Error = Prefix(file) + "is not an analytics log (it is a database of another program)";
        return opened;
    }
    if (version > FORMAT_VERSION) {
        opened.NotALog = true;
        opened.Error =
            Prefix(file) + "was written by a later version of the game (format " + FormatInt(version) + ")";
        return opened;
    }
    // Only Create may write the schema, so the other modes report an empty database instead of
    // filling it.
    if (fresh && access != Access::Create) {
        opened.NotALog = true;
        opened.Error = Prefix(file) + "is an empty database, not an analytics log";
        return opened;
    }
    // A read-only connection skips this because it cannot change the journal mode, which is
    // recorded in the file.
    if (access != Access::ReadOnly) {
        // WAL: the uploader reads while the game appends, and a returned append survives the game being
        // killed. NORMAL: a power cut may cost the last reports, never the file.
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
            if (Status status = database->Execute(pragma); !status) {
                opened.Error = status.error();
                return opened;
            }
        }
    }
    if (fresh) {
        // The schema is one transaction, so the table, the index and both header numbers appear
        // together or not at all. A start that is cut off here leaves a file that still counts as
        // fresh next time.
        if (Status status = database->Execute(SCHEMA); !status) {
            (void)database->Execute("ROLLBACK");  // the schema's error is the one worth reporting
            opened.Error = status.error();
            return opened;
        }
    }
    // This is the only place that sets Database, so a null Database means that some step above
    // failed and the connection has been closed.
    opened.Database = std::move(database);
    return opened;
}

AnalyticsLogDatabase::~AnalyticsLogDatabase() {
    // With sqlite3_close_v2 a statement may outlive this object: SQLite puts off the real close
    // until the last one is finalized.
    sqlite3_close_v2(_db);
}

Result<LogStatement> AnalyticsLogDatabase::Prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so the text need not end in a null character. Only the first
    // statement in it is compiled; SQL with several statements goes through Execute.
    const int code = sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Result<LogStatement>::Error(Failure("cannot be read"));
    }
    return Result<LogStatement>::Ok(LogStatement(statement));
}

Status AnalyticsLogDatabase::Execute(const char* sql) const {
    // Runs the statements in turn and stops at the first that fails, without undoing a transaction
    // already begun. That is why Open sends a ROLLBACK after a failed schema.
    const int code = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Status::Ok() : Status::Error(Failure("cannot be set up"));
}

// SQLite's message describes the latest call on this connection, so ask for it before making
// another one.
std::string AnalyticsLogDatabase::Failure(std::string_view what) const {
    return Prefix(_path) + std::string(what) + " (" + (_db != nullptr ? sqlite3_errmsg(_db) : "no memory") +
           ")";
}

// The connection must be closed before this runs. In OpenFile it is, because Open drops its
// connection when it reports a failure.
Result<std::filesystem::path> AnalyticsLogDatabase::MoveAside(const std::filesystem::path& file,
                                                              std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::filesystem::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
    std::filesystem::path aside = base;
    std::error_code error;
    // Two moves within one second would get the same stamp, so a name already taken gets "-2",
    // then "-3" and so on.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = WithSuffix(base, "-" + FormatInt(n));
    // The journals go first: a journal left beside a fresh log would be replayed into it.
    for (std::string_view suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path sibling = WithSuffix(file, suffix);
        if (!std::filesystem::exists(sibling, error)) continue;
        // Each journal takes the new database name plus its own suffix, so SQLite still finds it
        // when the moved file is opened for inspection.
        std::filesystem::rename(sibling, WithSuffix(aside, suffix), error);
        if (error)
            return Result<std::filesystem::path>::Error("moving " + sibling.string() + ": " +
                                                        error.message());
    }
    // The database moves last, so an error with a journal returns while the file is still under
    // its old name, and the caller then starts no fresh log.
    std::filesystem::rename(file, aside, error);
    if (error) return Result<std::filesystem::path>::Error(error.message());
    return Result<std::filesystem::path>::Ok(aside);
}

}  // namespace halvorn
