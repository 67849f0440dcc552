/*
 * Written counts commits under the mutex and raises _due; Run sleeps until then, clears it and
 * checkpoints with the lock released, so writers do not wait for the disk.
 */
#include "engine/services/WalCheckpointer.h"

#include <sqlite3.h>

#include <system_error>

namespace halvorn {

WalCheckpointer::WalCheckpointer(std::filesystem::path file, size_t everyWrites)
    : _file(std::move(file)), _everyWrites(everyWrites > 0 ? everyWrites : 1) {
    try {
        _thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // Without the thread the journal is folded in when the file is closed.
    }
}

WalCheckpointer::~WalCheckpointer() {
    {
        // Set under the lock, or Run could test the flag, miss the wake-up and sleep on while join
        // waits.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void WalCheckpointer::Written() {
    {
        std::lock_guard lock(_mutex);
        if (++_writes < _everyWrites) return;
        _writes = 0;
        _due = true;
    }
    _wake.notify_one();
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(_file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it still has to be closed.
        sqlite3_close_v2(db);
        return;
    }
    while (true) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _due || _stopping; });
            if (_stopping) break;
            // Requests made during a checkpoint merge into one more.
            _due = false;
        }
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

}  // namespace halvorn
