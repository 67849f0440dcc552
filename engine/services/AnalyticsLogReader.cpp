/*
 * Turns rows of the events table back into LoggedEvent values, and sets or counts their sent
 * flags, through prepared SQLite statements. Open picks the access mode and gives the reader its
 * connection; each query then prepares a statement of its own, which LogStatement finalises on
 * return. Ids carry the position: a caller pages forward by handing Read the last id it got, and
 * marks a stretch of ids as sent. Dump is such a paging loop over the whole log.
 */
#include "engine/services/AnalyticsLogReader.h"

#include <sqlite3.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Format.h"

namespace halvorn {

namespace {

// The most rows Dump holds in memory at a time.
constexpr size_t DUMP_CHUNK = 1000;

// A NULL column becomes an empty string. The byte count is asked for after the text, because
// fetching the text may convert the value and change its size.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)))
                           : std::string();
}

}  // namespace

Result<std::unique_ptr<AnalyticsLogReader>> AnalyticsLogReader::Open(const std::filesystem::path& file,
                                                                     bool forMarking) {
    using Opened = Result<std::unique_ptr<AnalyticsLogReader>>;
    AnalyticsLogDatabase::Opened opened = AnalyticsLogDatabase::Open(
        file, forMarking ? AnalyticsLogDatabase::Access::ReadWrite : AnalyticsLogDatabase::Access::ReadOnly);
    if (!opened.Database) return Opened::Error(opened.Error);
    // The constructor is private, so make_unique could not call it.
    return Opened::Ok(
        std::unique_ptr<AnalyticsLogReader>(new AnalyticsLogReader(std::move(opened.Database))));
}

// All or nothing: one row that cannot be decoded fails the call, and the rows before it are
// dropped. With afterId 40 and limit 3, a log holding ids 39, 41, 42, 45 and 46 gives 41, 42 and
// 45.
Result<std::vector<LoggedEvent>> AnalyticsLogReader::Read(int64_t afterId, size_t limit, bool unsentOnly) {
    using Events = Result<std::vector<LoggedEvent>>;
    Result<LogStatement> query = _database->Prepare(
        unsentOnly ? "SELECT id, time_ms, session, sequence, kind, name, level, parameters, sent FROM events"
                     " WHERE sent = 0 AND id > ? ORDER BY id LIMIT ?"
                   : "SELECT id, time_ms, session, sequence, kind, name, level, parameters, sent FROM events"
                     " WHERE id > ? ORDER BY id LIMIT ?");
    if (!query) return Events::Error(query.error());
    sqlite3_stmt* row = query.value().Get();
    sqlite3_bind_int64(row, 1, afterId);
    // SQLite takes a negative LIMIT as no limit, so a huge size_t is capped before the cast could
    // turn it negative.
    sqlite3_bind_int64(
        row, 2, static_cast<sqlite3_int64>(std::min<size_t>(limit, std::numeric_limits<int32_t>::max())));

    std::vector<LoggedEvent> events;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        LoggedEvent event;
        event.Id = sqlite3_column_int64(row, 0);
        event.TimeMs = sqlite3_column_int64(row, 1);
        event.Session = ColumnText(row, 2);
        event.Sequence = sqlite3_column_int64(row, 3);
        const std::string kind = ColumnText(row, 4);
        const std::optional<AnalyticsKind> known = AnalyticsKindNamed(kind);
        const std::string where =
            "analytics log " + _database->Path().string() + ": event " + FormatInt(event.Id);
        if (!known) return Events::Error(where + " has the unknown kind \"" + kind + "\"");
        event.Event.Kind = *known;
        event.Event.Name = ColumnText(row, 5);
        // Read at full width and checked before narrowing, so that 2147483648 is an error and not
        // a negative level.
        const int64_t level = sqlite3_column_int64(row, 6);
        if (level < std::numeric_limits<int32_t>::min() || level > std::numeric_limits<int32_t>::max())
            return Events::Error(where + " has a level out of range (" + FormatInt(level) + ")");
        event.Event.Level = static_cast<int32_t>(level);
        auto parameters = DecodeParameters(ColumnText(row, 7));
        if (!parameters) return Events::Error(where + ": " + parameters.error());
        event.Event.Parameters = std::move(parameters).value();
        event.Sent = sqlite3_column_int64(row, 8) != 0;
        events.push_back(std::move(event));
    }
    // The loop ends on anything but a row. Only SQLITE_DONE means the rows are complete; without
    // this check a read error would pass for a short result.
    if (code != SQLITE_DONE) return Events::Error(_database->Failure("cannot be read"));
    return Events::Ok(std::move(events));
}

// Both ends are inclusive. A range without unsent rows still succeeds, so repeating a call does no
// harm. Unsent rows inside the range are marked whether or not the caller has read them.
Status AnalyticsLogReader::MarkSent(int64_t firstId, int64_t lastId) {
    Result<LogStatement> update =
        _database->Prepare("UPDATE events SET sent = 1 WHERE sent = 0 AND id BETWEEN ? AND ?");
    if (!update) return Status::Error(update.error());
    sqlite3_bind_int64(update.value().Get(), 1, firstId);
    sqlite3_bind_int64(update.value().Get(), 2, lastId);
    if (sqlite3_step(update.value().Get()) != SQLITE_DONE)
        return Status::Error(_database->Failure("cannot mark events as sent"));
    return Status::Ok();
}

Result<int64_t> AnalyticsLogReader::CountUnsent() {
    Result<LogStatement> count = _database->Prepare("SELECT count(*) FROM events WHERE sent = 0");
    if (!count) return Result<int64_t>::Error(count.error());
    // A count without GROUP BY gives one row even for an empty table, so no row means failure.
    if (sqlite3_step(count.value().Get()) != SQLITE_ROW)
        return Result<int64_t>::Error(_database->Failure("cannot be read"));
    return Result<int64_t>::Ok(sqlite3_column_int64(count.value().Get(), 0));
}

Status AnalyticsLogReader::Dump(const std::filesystem::path& file, std::ostream& out) {
    // A connection that may write is the one that tidies the journal files away when it closes; one that
    // only reads would leave them beside the log. It changes nothing else.
    Result<std::unique_ptr<AnalyticsLogReader>> reader = Open(file, true);
    if (!reader) reader = Open(file, false);
    if (!reader) return Status::Error(reader.error());
    int64_t after = 0;
    while (true) {
        Result<std::vector<LoggedEvent>> events = reader.value()->Read(after, DUMP_CHUNK, false);
        if (!events) return Status::Error(events.error());
        for (const LoggedEvent& event : events.value()) out << ToJson(event, true) << '\n';
        // A short chunk is the end: 2500 events take rounds of 1000, 1000 and 500. Exactly 2000
        // take a third, empty round, which leaves here before back() is called on nothing.
        if (events.value().size() < DUMP_CHUNK) break;
        after = events.value().back().Id;
    }
    // Flushing first brings out errors still hidden in the buffer. The stream's failure state
    // sticks, so one test covers all the lines written.
    out.flush();
    if (!out) return Status::Error("the analytics log " + file.string() + " could not be written out");
    return Status::Ok();
}

}  // namespace halvorn
