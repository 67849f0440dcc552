#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/save/SaveTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace halvorn {

// When a write reaches the device. Both survive the game being killed at any moment: a returned write is
// in the operating system's file cache either way, and the system writes it out even if the game is gone.
// They differ only when the whole device stops (power cut, kernel crash): Full syncs the journal at every
// commit and loses nothing; Normal syncs it only when the journal is folded into the file (about every
// thousand writes) and can lose the commits since, but never leaves a torn store. A sync costs about ten
// times what the rest of a write does, on the main thread, so the game uses Normal.
enum class SaveSync { Full, Normal };

struct SaveStoreOptions {
    SaveSync Sync = SaveSync::Normal;
    // The SQLite file-system layer to open the file through; empty for the platform's own. Tests pass one
    // that fails on demand, to play a full disk.
    std::string Vfs;
    // Names a moved-aside file; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> Clock;
};

// Where the player's progress lives: a key-value store in one SQLite file, a row per key. The game reads
// and writes it through the typed calls below (the progress namespace) and Settings() (the stored
// settings, a second namespace in the same file).
//
// It never loses what was saved:
// - A write is durable when its call returns: from then on it survives the game being killed (WAL
//   journal, one prepared statement per write; SaveSync says what a power cut does).
// - A file that is not a readable save store is moved aside to "<file>.corrupt-<UTC time>", with its
//   journal files, and a fresh store starts; one log line names both paths.
// - A store that cannot be written (read-only, disk full) keeps the game running: writes stay in memory,
//   so reads in this run agree with what the game wrote, and one warning goes to the log. After a failed
//   write the disk is tried again at every commit (the end of an outermost write group, such as a frame's,
//   or a write outside any group): one attempt that writes everything written meanwhile in one
//   transaction. Closing the store makes a last attempt and logs its outcome in one line.
// - A write that fails for lack of room first folds the journal into the file and truncates it, then is
//   tried once more: on a small disk the journal itself is often what filled it.
//
// Main thread only. The file stays locked while its store is open, so a second copy of the game finds it
// in use and runs without saving (with a warning) instead of overwriting this copy's progress.
class SaveStore {
public:
    // A scope whose writes become durable together when the outermost one closes (one transaction). A
    // nested group joins the outer one; reads inside see its writes; the can-save switch still applies; a
    // process killed inside it leaves the file as it was before. A group must not outlive its store.
    class WriteGroup {
    public:
        WriteGroup(WriteGroup&& other) noexcept;
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;
        WriteGroup& operator=(WriteGroup&&) = delete;
        ~WriteGroup() { End(); }

        // Closes the group now, as leaving its scope would. Further calls do nothing.
        void End();

    private:
        friend class SaveStore;
        explicit WriteGroup(SaveStore& store);

        SaveStore* _store;
    };

    static constexpr std::string_view FILE_NAME = "save.db";

    // The same code over an SQLite in-memory database: for tests and headless runs.
    static std::unique_ptr<SaveStore> OpenInMemory(SaveStoreOptions options = {});
    // Never fails: a broken or unreachable file is dealt with as the class comment says.
    static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file, SaveStoreOptions options = {});
    // Opens `directory`/save.db, creating the folder if it is missing.
    static std::unique_ptr<SaveStore> OpenInDirectory(const std::filesystem::path& directory,
                                                      SaveStoreOptions options = {});

    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The progress namespace; see SaveTable.
    void SetInt(std::string_view key, int32_t value) { _save.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { _save.SetFloat(key, value); }
    void SetBool(std::string_view key, bool value) { _save.SetBool(key, value); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const {
        return _save.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        return _save.GetFloat(key, defaultValue);
    }
    bool GetBool(std::string_view key, bool defaultValue = false) const {
        return _save.GetBool(key, defaultValue);
    }
    int32_t GetIntAtLeast(std::string_view key, int32_t defaultValue, int32_t minimum) const {
        return _save.GetIntAtLeast(key, defaultValue, minimum);
    }
    int32_t GetIntInRange(std::string_view key, int32_t defaultValue, int32_t minimum,
                          int32_t maximum) const {
        return _save.GetIntInRange(key, defaultValue, minimum, maximum);
    }
    bool HasKey(std::string_view key) const { return _save.HasKey(key); }
    void DeleteKey(std::string_view key) { _save.DeleteKey(key); }
    // Clears the progress only; the stored settings stay.
    void DeleteAll() { _save.DeleteAll(); }

    SaveTable& Progress() { return _save; }
    const SaveTable& Progress() const { return _save; }
    SaveTable& Settings() { return _settings; }
    const SaveTable& Settings() const { return _settings; }

    // The developer wipe: every key of both namespaces, in one transaction.
    void DeleteEverything();

    // While off, writes to either namespace are ignored, so that nothing written after a wipe (by the
    // save points of the scene being torn down) brings the wiped values back. Deletes still work: the
    // wipe switches saving off first and deletes after. On at open.
    void SetCanSave(bool canSave) { _canSave = canSave; }
    bool CanSave() const { return _canSave; }

    [[nodiscard]] WriteGroup BeginWriteGroup();

    // True while writes only reach memory (the file is read-only, full, broken or unreachable).
    bool IsSavingSuspended() const { return _suspension != Suspension::None; }
    // Tries the disk now instead of at the next commit; writes what memory holds beyond the file in one
    // transaction. Fails inside a write group and for a store that was opened read-only.
    Status TryResumeSaving();

    // The file, or empty for an in-memory store.
    const std::filesystem::path& Path() const { return _path; }

private:
    friend class SaveTable;
    using Value = SaveTable::Value;

    enum class Suspension {
        None,
        WriteFailed,  // the file was fine at open; a write failed since
        ReadOnly,     // loaded from a file this process cannot write
        NoFile,       // nothing could be loaded: memory only for the whole run
    };
    enum class Outcome { Ok, NotASaveStore, Unavailable };

    explicit SaveStore(SaveStoreOptions options);

    static void BindValue(sqlite3_stmt* statement, std::string_view key, const Value& value);
    static Value DecodeRow(sqlite3_stmt* row);

    void OpenFile();
    Outcome Connect(const std::string& target, int flags, std::string& reason);
    bool ConnectReadOnly(std::string& reason);
    Outcome CheckFile(bool& fresh, std::string& reason);
    Outcome Prepare(std::string& reason);
    Outcome LoadTable(SaveTable& table, std::string& reason);
    void Disconnect();
    std::filesystem::path MoveAside(std::string& reason);
    Outcome Failed(int code, std::string& reason);
    std::string Describe() const;

    void WriteRow(SaveTable& table, std::string_view key, const Value* value);
    void WriteDeleteAll(SaveTable& table);
    bool EnsureTransaction();
    void EndGroup();
    void Fail(std::string_view action);
    void Suspend(Suspension suspension, std::string_view why);
    void RetryAtCommit();
    Status WriteDirty();
    Status FlushDirty(int& code);
    // After a write failed for lack of room: frees the journal's room and writes what memory holds again.
    bool RewriteIntoFreedRoom(int failure);
    bool FreeJournal();
    void SaveAtClose();

    SaveStoreOptions _options;
    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    SaveTable _save;
    SaveTable _settings;

    bool _canSave = true;
    int _groupDepth = 0;
    bool _inTransaction = false;
    Suspension _suspension = Suspension::None;
    int _failure = 0;  // the SQLite result code of the last failed step of opening
    std::vector<std::filesystem::path> _removeAtClose;  // journal files a read-only connection created
};

// Where the save store lives on a desktop: $XDG_DATA_HOME/halvorn, else $HOME/.local/share/halvorn, else
// (with a log line) the current folder.
std::filesystem::path DefaultSaveDirectory();

}  // namespace halvorn
