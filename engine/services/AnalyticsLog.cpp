/*
 * Turns each report into one row of an SQLite file through an insert statement that is prepared
 * once and reused. Open builds the object and lets OpenFile do the work that can fail; the object
 * comes back either way, and a null _database is what marks a log that keeps nothing. Report
 * numbers the event, binds and steps the insert, then tells the checkpointer and the append
 * callback, in that order and only for a row that was recorded.
 */
#include "engine/services/AnalyticsLog.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <system_error>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsLogDatabase.h"
#include "engine/services/WalCheckpointer.h"

namespace halvorn {

namespace {

// The column order here fixes the bind indexes 1 to 7 in Report, so change both together. The id
// and sent columns are left to SQLite: a new row gets its own id and starts with sent = 0.
constexpr const char* INSERT =
    "INSERT INTO events (time_ms, session, sequence, kind, name, level, parameters)"
    " VALUES (?, ?, ?, ?, ?, ?, ?)";

// A report adds two or three pages to the journal; this keeps it around a megabyte.
constexpr size_t CHECKPOINT_EVERY = 100;

// 128 random bits: sessions of every device and every start stay apart at a collector.
std::string NewSessionId() {
    std::random_device device;
    std::string id;
    static constexpr char HEX[] = "0123456789abcdef";
    // Four 32-bit words of eight hex digits each give 32 characters. The lowest four bits come out
    // first, so the word 0x1f is written as "f1000000".
    for (int word = 0; word < 4; ++word) {
        uint32_t bits = device();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += HEX[bits & 0xf];
    }
    return id;
}

// The uploader holds the write lock for the few microseconds of marking a batch sent. SQLite's own wait
// sleeps a millisecond or more at once; yielding costs a frame only what the other side needs.
constexpr auto LONGEST_WAIT = std::chrono::milliseconds(250);

// SQLite calls this while another connection holds the lock, with attempts back at 0 for each new
// wait; that first call sets the deadline that later calls are measured against. Returning 1 tries
// the lock again, and returning 0 makes the statement fail as busy.
int YieldWhileBusy(void* state, int attempts) {
    auto& deadline = *static_cast<std::chrono::steady_clock::time_point*>(state);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) deadline = now + LONGEST_WAIT;
    if (now > deadline) return 0;
    std::this_thread::yield();
    return 1;
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call. Report needs that, because the
// encoded parameters are a temporary that is gone before the insert is stepped.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path path, AnalyticsLogOptions options)
    : _path(std::move(path)), _options(std::move(options)), _session(NewSessionId()) {}

AnalyticsLog::~AnalyticsLog() = default;

std::unique_ptr<AnalyticsLog> AnalyticsLog::Open(const std::filesystem::path& file,
                                                 AnalyticsLogOptions options) {
    std::unique_ptr<AnalyticsLog> log(new AnalyticsLog(file, std::move(options)));
    log->OpenFile();
    return log;
}

void AnalyticsLog::OpenFile() {
    std::error_code error;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), error);
    AnalyticsLogDatabase::Opened opened =
        AnalyticsLogDatabase::Open(_path, AnalyticsLogDatabase::Access::Create);
    // Only a file recognised as something other than a usable log is moved. A failure of another
    // kind, such as a locked file, leaves it where it is and ends at the next check.
    if (!opened.Database && opened.NotALog) {
        const auto now = _options.Clock ? _options.Clock() : std::chrono::system_clock::now();
        Result<std::filesystem::path> aside = AnalyticsLogDatabase::MoveAside(_path, now);
        if (!aside) {
            Log::Error(opened.Error + "; it could not be moved aside (" + aside.error() +
                       "), so this run's reports are not kept");
            return;
        }
        Log::Error(opened.Error + "; moved it aside to " + aside.value().string() +
                   " and started a fresh log");
        opened = AnalyticsLogDatabase::Open(_path, AnalyticsLogDatabase::Access::Create);
    }
    if (!opened.Database) {
        Log::Error(opened.Error + "; this run's reports are not kept");
        return;
    }
    // A connection has one busy handler, so this replaces the timeout that Open installed. SQLite
    // keeps the pointer to _busyDeadline, which stays valid because the log lives on the heap and
    // cannot be copied or moved.
    sqlite3_busy_handler(opened.Database->Handle(), YieldWhileBusy, &_busyDeadline);
    // The checkpointer folds the journal in, off the frame.
    if (Status manual = opened.Database->Execute("PRAGMA wal_autocheckpoint=0"); !manual) {
        Log::Warning(manual.error() + "; folding its journal in may cost a frame now and then");
    }
    Result<LogStatement> insert = opened.Database->Prepare(INSERT);
    if (!insert) {
        Log::Error(insert.error() + "; this run's reports are not kept");
        return;
    }
    // Report tests only _database, so the members are filled in only after the insert has been
    // prepared.
    _insert = std::make_unique<LogStatement>(std::move(insert).value());
    _database = std::move(opened.Database);
    _checkpointer = std::make_unique<WalCheckpointer>(_path, CHECKPOINT_EVERY);
}

void AnalyticsLog::Report(AnalyticsEvent event) {
    // A report that fails still uses up its sequence number, so a reader sees the gap.
    const int64_t sequence = _nextSequence++;
    // OpenFile has already logged why there is no database, so these reports are dropped silently
    // and do not count in _lost.
    if (!_database) return;
    const auto now = _options.Clock ? _options.Clock() : std::chrono::system_clock::now();
    const int64_t timeMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();

    sqlite3_stmt* insert = _insert->Get();
    sqlite3_bind_int64(insert, 1, timeMs);
    BindText(insert, 2, _session);
    sqlite3_bind_int64(insert, 3, sequence);
    BindText(insert, 4, ToString(event.Kind));
    BindText(insert, 5, event.Name);
    sqlite3_bind_int(insert, 6, event.Level);
    BindText(insert, 7, EncodeParameters(event.Parameters));
    const bool recorded = sqlite3_step(insert) == SQLITE_DONE;
    // Only the first failure in a row is logged. Three failures and then a success give one error
    // line and later "3 reports were dropped".
    if (!recorded && _lost++ == 0) {
        Log::Error(_database->Failure("cannot record a report") + "; reports are dropped until it can");
    }
    // A stepped statement must be reset before it can be bound again, after a failure as well as a
    // success. Clearing the bindings then releases the copied texts.
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (!recorded) return;
    _checkpointer->Written();
    if (_lost > 0) {
        Log::Warning("analytics log " + _path.string() + " records again; " + FormatInt(_lost) +
                     (_lost == 1 ? " report was" : " reports were") + " dropped");
        _lost = 0;
    }
    // This comes last, when the insert is reset and _lost is settled, so the callback finds the
    // log ready for another report.
    if (_onAppended) _onAppended();
}

}  // namespace halvorn
