#include "engine/save/SaveStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace halvorn {

namespace {

// Marks a file as one of our save stores, so that another program's database is never taken for one.
constexpr int APPLICATION_ID = 0x48614C76;
// The layout of the tables; a file from a later layout is not ours to rewrite.
constexpr int FORMAT_VERSION = 1;
// How long opening waits for a file that another copy of the game holds, in case that copy is closing.
constexpr int BUSY_TIMEOUT_MS = 1000;

constexpr const char* SAVE_TABLE = "save";
constexpr const char* SETTINGS_TABLE = "settings";

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsDiskFull(int code) {
    return (code & 0xff) == SQLITE_FULL;
}

std::string FormatUtc(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// SQLite's URI form of a path, for opening a file as immutable.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 0xf];
        }
    }
    return uri;
}

// Runs a statement to its end and readies it for the next use; the result of the run.
int Run(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    while (code == SQLITE_ROW) {
        code = sqlite3_step(statement);
    }
    sqlite3_reset(statement);
    return code;
}

// Fixed SQL only: no key or value ever goes through here.
int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

// ---- rows -------------------------------------------------------------------------------------------

void SaveStore::BindValue(sqlite3_stmt* statement, std::string_view key, const Value& value) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(SaveValueType::Int));
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(SaveValueType::Float));
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(SaveValueType::Bool));
        sqlite3_bind_int(statement, 3, *flag ? 1 : 0);
    }
}

// What a row holds, as far as this game can read it.
SaveStore::Value SaveStore::DecodeRow(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == static_cast<int>(SaveValueType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
    } else if (type == static_cast<int>(SaveValueType::Float) &&
               (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // A NaN or an infinity is of no use to any reader, and SQLite keeps a NaN as NULL anyway.
        const double real = sqlite3_column_double(row, 2);
        if (std::isfinite(real) && std::fabs(real) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(real);
        }
    } else if (type == static_cast<int>(SaveValueType::Bool) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 flag = sqlite3_column_int64(row, 2);
        if (flag == 0 || flag == 1) {
            return flag == 1;
        }
    }
    return SaveTable::Unreadable{};
}

// ---- opening ----------------------------------------------------------------------------------------

SaveStore::SaveStore(SaveStoreOptions options)
    : _options(std::move(options)), _save(*this, SAVE_TABLE), _settings(*this, SETTINGS_TABLE) {}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory(SaveStoreOptions options) {
    std::unique_ptr<SaveStore> store(new SaveStore(std::move(options)));
    std::string reason;
    if (store->Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason) != Outcome::Ok) {
        store->Disconnect();
        store->Suspend(Suspension::NoFile, "could not be created (" + reason + ")");
    }
    return store;
}

std::unique_ptr<SaveStore> SaveStore::Open(const std::filesystem::path& file, SaveStoreOptions options) {
    std::unique_ptr<SaveStore> store(new SaveStore(std::move(options)));
    store->_path = file;
    store->OpenFile();
    return store;
}

std::unique_ptr<SaveStore> SaveStore::OpenInDirectory(const std::filesystem::path& directory,
                                                      SaveStoreOptions options) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::unique_ptr<SaveStore> store(new SaveStore(std::move(options)));
        store->_path = directory / FILE_NAME;
        store->Suspend(Suspension::NoFile,
                       "has no folder: creating " + directory.string() + " failed (" + error.message() + ")");
        return store;
    }
    return Open(directory / FILE_NAME, std::move(options));
}

void SaveStore::OpenFile() {
    std::string reason;
    Outcome outcome = Connect(_path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    if (outcome == Outcome::Ok) {
        if (sqlite3_db_readonly(_db, "main") == 1) {
            Suspend(Suspension::ReadOnly, "is read-only");
        }
        return;
    }
    if (outcome == Outcome::NotASaveStore) {
        // Closing would fold the journal into the broken file and delete it; it goes aside as found.
        int on = 1;
        sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_file_control(_db, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
    }
    Disconnect();
    if (outcome == Outcome::NotASaveStore) {
        std::string moveFailure;
        const std::filesystem::path aside = MoveAside(moveFailure);
        if (aside.empty()) {
            Suspend(Suspension::NoFile, "is not a readable save store (" + reason +
                                            ") and could not be moved aside (" + moveFailure +
                                            "); it is left as it is");
            return;
        }
        std::string freshReason;
        if (Connect(_path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, freshReason) != Outcome::Ok) {
            Disconnect();
            Suspend(Suspension::NoFile, "was not a readable save store (" + reason + "); moved it aside to " +
                                            aside.string() + ", but a fresh store could not be started (" +
                                            freshReason + ")");
            return;
        }
        Log::Error("save store " + _path.string() + " was not a readable save store (" + reason +
                   "); moved it aside to " + aside.string() + " and started a fresh one");
        return;
    }
    if ((_failure & 0xff) == SQLITE_BUSY) {
        // Another copy of the game has the file; reading it now would show an older state than the one
        // being played there.
        Suspend(Suspension::NoFile, "is in use by another copy of the game (" + reason + ")");
        return;
    }
    // The file may be fine and only out of reach for writing (a read-only folder cannot take the journal):
    // load what it holds so the player keeps their progress in this run.
    std::string readOnlyReason;
    if (ConnectReadOnly(readOnlyReason)) {
        Suspend(Suspension::ReadOnly, "cannot be written (" + reason + ")");
        return;
    }
    Disconnect();
    Suspend(Suspension::NoFile, "could not be opened (" + reason + "; read-only: " + readOnlyReason + ")");
}

bool SaveStore::ConnectReadOnly(std::string& reason) {
    if (Connect(_path.string(), SQLITE_OPEN_READONLY, reason) == Outcome::Ok) {
        return true;
    }
    Disconnect();
    // Without its journal files a read-only folder still lets us read the file as it stands. With a
    // journal left by a crash that would miss its last commits, so then we do not.
    std::error_code error;
    if (std::filesystem::exists(WithSuffix(_path, "-wal"), error)) {
        return false;
    }
    std::string immutableReason;
    if (Connect(FileUri(_path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, immutableReason) ==
        Outcome::Ok) {
        return true;
    }
    Disconnect();
    return false;
}

SaveStore::Outcome SaveStore::Connect(const std::string& target, int flags, std::string& reason) {
    std::vector<std::filesystem::path> missingJournals;
    if (!_path.empty()) {
        std::error_code error;
        for (std::string_view suffix : {"-wal", "-shm"}) {
            if (!std::filesystem::exists(WithSuffix(_path, suffix), error)) {
                missingJournals.push_back(WithSuffix(_path, suffix));
            }
        }
    }
    const char* vfs = _options.Vfs.empty() ? nullptr : _options.Vfs.c_str();
    int code = sqlite3_open_v2(target.c_str(), &_db, flags | SQLITE_OPEN_NOMUTEX, vfs);
    if (code != SQLITE_OK) {
        _failure = code;
        reason = _db != nullptr ? Describe() : sqlite3_errstr(code);
        return Outcome::Unavailable;
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);

    // SQLite quietly opens a write-protected file for reading only.
    const bool readOnly = sqlite3_db_readonly(_db, "main") == 1;
    if (!readOnly) {
        // The file stays locked for the whole run. The store answers reads from memory, so a second writer
        // (another copy of the game) would only be overwritten; it gets a locked file instead and runs
        // without saving. It also spares every write the lock calls and the shared index file. Set before
        // the first read, or SQLite keeps using the shared index.
        code = Execute(_db, "PRAGMA locking_mode=EXCLUSIVE");
        if (code != SQLITE_OK) {
            return Failed(code, reason);
        }
    }
    bool fresh = false;
    Outcome checked = CheckFile(fresh, reason);
    if (checked != Outcome::Ok) {
        return checked;
    }
    if (readOnly) {
        // A reader creates the journal files with the file's own permissions, and a read-only index left
        // behind would keep the store read-only after the file is writable again.
        _removeAtClose = std::move(missingJournals);
    } else {
        if (fresh) {
            // Rows are a few dozen bytes, and each commit writes whole pages to the journal: small pages
            // make a write cheaper. Only a file with nothing in it yet can take a new page size.
            code = Execute(_db, "PRAGMA page_size=1024");
            if (code != SQLITE_OK) {
                return Failed(code, reason);
            }
        }
        // WAL: a commit appends to the journal, so a crash part way through a write leaves the file as it
        // was, and a returned commit is in the journal (in the system's file cache under Normal, synced to
        // the device under Full).
        code = Execute(_db, "PRAGMA journal_mode=WAL");
        if (code != SQLITE_OK) {
            return Failed(code, reason);
        }
        code = Execute(
            _db, _options.Sync == SaveSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        if (code != SQLITE_OK) {
            return Failed(code, reason);
        }
        if (fresh) {
            const std::string schema =
                std::string("BEGIN IMMEDIATE;") + "CREATE TABLE IF NOT EXISTS " + SAVE_TABLE +
                " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;" +
                "CREATE TABLE IF NOT EXISTS " + SETTINGS_TABLE +
                " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;" +
                "PRAGMA application_id=" + std::to_string(APPLICATION_ID) + ";" +
                "PRAGMA user_version=" + std::to_string(FORMAT_VERSION) + ";" + "COMMIT;";
            code = Execute(_db, schema.c_str());
            if (code != SQLITE_OK) {
                Outcome failed = Failed(code, reason);
                Execute(_db, "ROLLBACK");
                return failed;
            }
            fresh = false;
        }
    }
    if (fresh) {
        return Outcome::Ok;  // a read-only file with nothing in it: nothing to load, nothing to prepare
    }
    Outcome prepared = Prepare(reason);
    if (prepared != Outcome::Ok) {
        return prepared;
    }
    for (SaveTable* table : {&_save, &_settings}) {
        Outcome loaded = LoadTable(*table, reason);
        if (loaded != Outcome::Ok) {
            return loaded;
        }
    }
    return Outcome::Ok;
}

SaveStore::Outcome SaveStore::CheckFile(bool& fresh, std::string& reason) {
    auto failed = [&](int code) { return Failed(code, reason); };
    // Reads one number from fixed SQL.
    auto query = [&](const char* sql, sqlite3_int64& number) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                number = sqlite3_column_int64(statement, 0);
                code = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return code;
    };

    // A whole-file check, so that a torn or truncated file is caught now and not at some later read. The
    // full check, not the quick one: rows out of key order pass the quick one, and a write to such a key
    // would then add a second row while reads keep finding the first.
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(check);
        return failed(code);
    }
    code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        const std::string verdict = text != nullptr ? text : "";
        sqlite3_finalize(check);
        if (verdict != "ok") {
            reason = "the integrity check found: " + verdict;
            return Outcome::NotASaveStore;
        }
    } else {
        sqlite3_finalize(check);
        return failed(code);
    }

    sqlite3_int64 applicationId = 0;
    sqlite3_int64 version = 0;
    sqlite3_int64 objects = 0;
    for (auto [sql, number] :
         {std::pair{"PRAGMA application_id", &applicationId}, std::pair{"PRAGMA user_version", &version},
          std::pair{"SELECT count(*) FROM sqlite_master", &objects}}) {
        code = query(sql, *number);
        if (code != SQLITE_OK) {
            return failed(code);
        }
    }
    if (objects == 0 && (applicationId == 0 || applicationId == APPLICATION_ID)) {
        fresh = true;
        return Outcome::Ok;
    }
    if (applicationId != APPLICATION_ID) {
        reason = "it is a database of another program";
        return Outcome::NotASaveStore;
    }
    if (version > FORMAT_VERSION) {
        reason = "it was written by a later version of the game (format " + std::to_string(version) + ")";
        return Outcome::NotASaveStore;
    }
    for (const char* table : {SAVE_TABLE, SETTINGS_TABLE}) {
        const std::string sql =
            std::string("SELECT group_concat(name, ',') FROM pragma_table_info('") + table + "')";
        sqlite3_stmt* columns = nullptr;
        code = sqlite3_prepare_v2(_db, sql.c_str(), -1, &columns, nullptr);
        std::string names;
        if (code == SQLITE_OK) {
            code = sqlite3_step(columns);
            if (code == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
                names = text != nullptr ? text : "";
                code = SQLITE_OK;
            }
        }
        sqlite3_finalize(columns);
        if (code != SQLITE_OK) {
            return failed(code);
        }
        if (names != "key,type,value") {
            reason = std::string("its table \"") + table + "\" is missing or has other columns";
            return Outcome::NotASaveStore;
        }
    }
    return Outcome::Ok;
}

SaveStore::Outcome SaveStore::Prepare(std::string& reason) {
    auto prepare = [&](const std::string& sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    };
    int code = SQLITE_OK;
    for (SaveTable* table : {&_save, &_settings}) {
        const std::string& name = table->_name;
        if (code == SQLITE_OK) {
            code = prepare("INSERT OR REPLACE INTO " + name + " (key, type, value) VALUES (?1, ?2, ?3)",
                           table->_upsert);
        }
        if (code == SQLITE_OK) {
            code = prepare("DELETE FROM " + name + " WHERE key = ?1", table->_delete);
        }
        if (code == SQLITE_OK) {
            code = prepare("DELETE FROM " + name, table->_deleteAll);
        }
    }
    if (code == SQLITE_OK) {
        code = prepare("BEGIN IMMEDIATE", _begin);
    }
    if (code == SQLITE_OK) {
        code = prepare("COMMIT", _commit);
    }
    if (code == SQLITE_OK) {
        code = prepare("ROLLBACK", _rollback);
    }
    if (code != SQLITE_OK) {
        return Failed(code, reason);
    }
    return Outcome::Ok;
}

SaveStore::Outcome SaveStore::LoadTable(SaveTable& table, std::string& reason) {
    table._entries.clear();
    const std::string sql = "SELECT key, type, value FROM " + table._name;
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(_db, sql.c_str(), -1, &rows, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(rows)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const int size = sqlite3_column_bytes(rows, 0);
            table._entries.insert_or_assign(std::string(key != nullptr ? key : "", static_cast<size_t>(size)),
                                            DecodeRow(rows));
        }
    }
    sqlite3_finalize(rows);
    if (code != SQLITE_DONE) {
        table._entries.clear();
        return Failed(code, reason);
    }
    return Outcome::Ok;
}

void SaveStore::Disconnect() {
    for (SaveTable* table : {&_save, &_settings}) {
        for (sqlite3_stmt** statement : {&table->_upsert, &table->_delete, &table->_deleteAll}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
    }
    for (sqlite3_stmt** statement : {&_begin, &_commit, &_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
    for (const std::filesystem::path& journal : _removeAtClose) {
        std::error_code error;
        std::filesystem::remove(journal, error);
    }
    _removeAtClose.clear();
    _save._entries.clear();
    _settings._entries.clear();
}

std::filesystem::path SaveStore::MoveAside(std::string& reason) {
    const auto now = _options.Clock ? _options.Clock() : std::chrono::system_clock::now();
    const std::filesystem::path base = WithSuffix(_path, ".corrupt-" + FormatUtc(now));
    std::filesystem::path aside = base;
    std::error_code error;
    for (int n = 2;
         std::filesystem::exists(aside, error) || std::filesystem::exists(WithSuffix(aside, "-wal"), error);
         ++n) {
        std::string number = "-";
        number += std::to_string(n);
        aside = WithSuffix(base, number);
    }
    // A journal left beside the file belongs to it: kept next to the fresh store, SQLite would replay it
    // into that store. The journals go first, so that a crash half way leaves no journal without its file.
    for (std::string_view suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path sibling = WithSuffix(_path, suffix);
        if (std::filesystem::exists(sibling, error)) {
            std::filesystem::rename(sibling, WithSuffix(aside, suffix), error);
            if (error) {
                reason = "moving " + sibling.string() + ": " + error.message();
                return {};
            }
        }
    }
    std::filesystem::rename(_path, aside, error);
    if (error) {
        reason = error.message();
        return {};
    }
    return aside;
}

SaveStore::Outcome SaveStore::Failed(int code, std::string& reason) {
    _failure = code;
    reason = Describe();
    return IsCorruption(code) ? Outcome::NotASaveStore : Outcome::Unavailable;
}

std::string SaveStore::Describe() const {
    return _db != nullptr ? sqlite3_errmsg(_db) : "no database";
}

SaveStore::~SaveStore() {
    if (_inTransaction) {
        Log::Error("save store: closed inside a write group; its writes are kept");
        if (Run(_commit) != SQLITE_DONE && sqlite3_get_autocommit(_db) == 0) {
            Run(_rollback);
        }
        _inTransaction = false;
    }
    SaveAtClose();
    Disconnect();
}

void SaveStore::SaveAtClose() {
    if (_suspension != Suspension::WriteFailed || _db == nullptr) {
        return;
    }
    const Status written = WriteDirty();
    if (written) {
        Log::Info("saving at close: save store " + _path.string() + " holds this run's progress");
    } else {
        Log::Error("saving at close failed: save store " + _path.string() + " (" + written.error() +
                   ") misses what this run wrote since saving was suspended");
    }
}

// ---- writing ----------------------------------------------------------------------------------------

void SaveStore::WriteRow(SaveTable& table, std::string_view key, const Value* value) {
    if (_suspension != Suspension::None) {
        table.MarkDirty(key);
        RetryAtCommit();
        return;
    }
    if (!EnsureTransaction()) {
        table.MarkDirty(key);
        return;
    }
    sqlite3_stmt* statement = value != nullptr ? table._upsert : table._delete;
    if (value != nullptr) {
        BindValue(statement, key, *value);
    } else {
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    if (Run(statement) != SQLITE_DONE) {
        table.MarkDirty(key);
        Fail("writing a key");
        return;
    }
    if (_inTransaction) {
        table._pending.emplace(key);
    }
}

void SaveStore::WriteDeleteAll(SaveTable& table) {
    auto markAll = [](SaveTable& target) {
        target._dirtyAll = true;
        target._dirty.clear();
    };
    if (_suspension != Suspension::None) {
        markAll(table);
        RetryAtCommit();
        return;
    }
    if (!EnsureTransaction()) {
        markAll(table);
        return;
    }
    if (Run(table._deleteAll) != SQLITE_DONE) {
        markAll(table);
        Fail("deleting every key");
        return;
    }
    if (_inTransaction) {
        table._pendingAll = true;
        table._pending.clear();
    }
}

bool SaveStore::EnsureTransaction() {
    if (_groupDepth == 0 || _inTransaction) {
        return true;
    }
    // Begun at the group's first write, so that a group that writes nothing costs nothing.
    if (Run(_begin) != SQLITE_DONE) {
        Fail("starting a write group");
        return false;
    }
    _inTransaction = true;
    return true;
}

void SaveStore::Fail(std::string_view action) {
    const std::string reason = Describe();
    const int code = sqlite3_extended_errcode(_db);
    if (_inTransaction) {
        if (sqlite3_get_autocommit(_db) == 0) {
            Run(_rollback);
        }
        _inTransaction = false;
        // The file is back where the group began: everything the group wrote is missing from it.
        for (SaveTable* table : {&_save, &_settings}) {
            if (table->_pendingAll) {
                table->_dirtyAll = true;
                table->_dirty.clear();
            }
            table->_dirty.merge(table->_pending);
            table->_pending.clear();
            table->_pendingAll = false;
        }
    }
    // What failed is now marked to be written. Inside a group the rest of the group's writes must land
    // with it, so there the retry waits for the group's end.
    if (_groupDepth == 0 && RewriteIntoFreedRoom(code)) {
        return;
    }
    Suspend(Suspension::WriteFailed, "failed " + std::string(action) + " (" + reason + ")");
}

void SaveStore::Suspend(Suspension suspension, std::string_view why) {
    _suspension = suspension;
    const std::string where = _path.empty() ? std::string("in memory") : _path.string();
    Log::Warning("saving is suspended: save store " + where + " " + std::string(why) +
                 "; this run's progress is kept in memory only");
}

void SaveStore::RetryAtCommit() {
    if (_suspension != Suspension::WriteFailed || _groupDepth > 0) {
        return;
    }
    (void)TryResumeSaving();  // a failure keeps saving suspended, as logged when it began; retried later
}

Status SaveStore::TryResumeSaving() {
    if (_suspension == Suspension::None) {
        return Status::Ok();
    }
    if (_groupDepth > 0) {
        return Status::Error("a write group is open");
    }
    if (_suspension != Suspension::WriteFailed || _db == nullptr) {
        return Status::Error("the save store was opened without write access");
    }
    Status written = WriteDirty();
    if (!written) {
        return written;
    }
    _suspension = Suspension::None;
    // Folded in while there is room, the journal leaves the file grown to hold its pages: at the next
    // shortage, folding it in again needs no room and frees what it takes. Left to grow, it could fill
    // the disk with pages that cannot be folded in for want of room.
    (void)FreeJournal();
    Log::Info("saving resumed: save store " + _path.string() + " holds this run's progress again");
    return Status::Ok();
}

Status SaveStore::WriteDirty() {
    int code = SQLITE_OK;
    Status written = FlushDirty(code);
    if (!written && RewriteIntoFreedRoom(code)) {
        return Status::Ok();
    }
    return written;
}

bool SaveStore::RewriteIntoFreedRoom(int failure) {
    int code = SQLITE_OK;
    return IsDiskFull(failure) && FreeJournal() && FlushDirty(code);
}

bool SaveStore::FreeJournal() {
    std::error_code error;
    const std::uintmax_t journalBytes = std::filesystem::file_size(WithSuffix(_path, "-wal"), error);
    if (error || journalBytes == 0) {
        return false;  // nothing to free: an in-memory store, or the journal is already empty
    }
    return sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

Status SaveStore::FlushDirty(int& code) {
    auto failed = [&]() {
        code = sqlite3_extended_errcode(_db);
        Status status = Status::Error(Describe());
        if (sqlite3_get_autocommit(_db) == 0) {
            Run(_rollback);
        }
        return status;
    };
    if (Run(_begin) != SQLITE_DONE) {
        return failed();
    }
    for (SaveTable* table : {&_save, &_settings}) {
        if (table->_dirtyAll && Run(table->_deleteAll) != SQLITE_DONE) {
            return failed();
        }
        for (const std::string& key : table->_dirty) {
            auto entry = table->_entries.find(key);
            const bool readable = entry != table->_entries.end() &&
                                  !std::holds_alternative<SaveTable::Unreadable>(entry->second);
            sqlite3_stmt* statement = readable ? table->_upsert : table->_delete;
            if (readable) {
                BindValue(statement, key, entry->second);
            } else {
                sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            }
            if (Run(statement) != SQLITE_DONE) {
                return failed();
            }
        }
    }
    if (Run(_commit) != SQLITE_DONE) {
        return failed();
    }
    for (SaveTable* table : {&_save, &_settings}) {
        table->_dirty.clear();
        table->_dirtyAll = false;
    }
    return Status::Ok();
}

// ---- write groups -----------------------------------------------------------------------------------

SaveStore::WriteGroup SaveStore::BeginWriteGroup() {
    return WriteGroup(*this);
}

void SaveStore::EndGroup() {
    if (--_groupDepth > 0) {
        return;
    }
    if (!_inTransaction) {
        RetryAtCommit();
        return;
    }
    if (Run(_commit) != SQLITE_DONE) {
        Fail("committing a write group");
        return;
    }
    _inTransaction = false;
    for (SaveTable* table : {&_save, &_settings}) {
        table->_pending.clear();
        table->_pendingAll = false;
    }
}

void SaveStore::DeleteEverything() {
    WriteGroup group = BeginWriteGroup();
    _save.DeleteAll();
    _settings.DeleteAll();
}

SaveStore::WriteGroup::WriteGroup(SaveStore& store) : _store(&store) {
    ++_store->_groupDepth;
}

SaveStore::WriteGroup::WriteGroup(WriteGroup&& other) noexcept
    : _store(std::exchange(other._store, nullptr)) {}

void SaveStore::WriteGroup::End() {
    if (_store != nullptr) {
        std::exchange(_store, nullptr)->EndGroup();
    }
}

// ---- location ---------------------------------------------------------------------------------------

std::filesystem::path DefaultSaveDirectory() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0' && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "halvorn";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "halvorn";
    }
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error) {
        here = ".";
    }
    Log::Warning("neither XDG_DATA_HOME nor HOME is set; the save store goes in the current folder " +
                 here.string());
    return here;
}

}  // namespace halvorn
