/*
 * Checks that a save store survives damaged files, unreadable rows and storage that refuses
 * writes, and that the default save folder is chosen correctly. Most tests follow one path:
 * prepare a file in a temporary directory, open it through SaveStore under a LogCapture, then
 * close it and reopen it to see what reached the disk. Damage is made with raw bytes or direct
 * SQLite calls, and write failures with the fault VFS or with file permissions. The fault mode is
 * shared by the whole process, so the order of mode changes, store closes and reopens decides what
 * a test proves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/FaultVfs.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

namespace fs = std::filesystem;

// 2026-12-29 23:15:00 UTC, so that the name of a moved-aside file is known.
std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::from_time_t(1798586100);
}
// This is FixedNow written as a UTC timestamp behind the "corrupt-" marker, so the two must be
// changed together.
constexpr const char* ASIDE_NAME = "save.db.corrupt-20261229T231500Z";

// Options for tests that compare against ASIDE_NAME; with the real clock the moved-aside file
// would get a different name on each run.
SaveStoreOptions FixedClock() {
    SaveStoreOptions options;
    options.Clock = FixedNow;
    return options;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so check that the
// file exists first where the difference matters.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file when
// this returns. Existing content is replaced; the parent folder must already exist, and a failed
// write goes unreported.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Changes a file behind the store's back, and creates the database if there is none. A failed
// ASSERT here returns from this helper only, not from the calling test. The connection is closed
// again before returning, so the next call reads the schema afresh from the file.
void ExecuteRaw(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A real save store with enough rows to span several pages.
void MakeStore(const fs::path& file, int keys) {
    auto store = SaveStore::Open(file);
    // Declared after the store so that it is destroyed first: the group ends, and its rows are
    // committed together, while the store is still open. With zero keys the file holds just the
    // empty table.
    auto group = store->BeginWriteGroup();
    for (int i = 0; i < keys; ++i) {
        store->SetInt("Area" + std::to_string(i) + "_PAIDCOST", i);
    }
}

// One way to end up with an unusable save.db. Make receives a path where nothing exists yet and
// must leave the damaged file there, with no connection still open on it.
struct CorruptCase {
    const char* Name;
    std::function<void(const fs::path&)> Make;
    const char* Reason;  // part of the log line that says what was wrong
};

// Runs each kind of damage through the same sequence: open the folder, find the old bytes under
// the aside name, read one error line, then use the fresh store and reopen it.
TEST(SaveRecoveryTest, AFileThatIsNotASaveStoreIsMovedAsideAndAFreshOneStarts) {
    const std::vector<CorruptCase> cases = {
        {"text file", [](const fs::path& f) { WriteBytes(f, "name,level\nplayer,3\n"); }, "not a database"},
        {"random bytes",
         [](const fs::path& f) {
             // The fixed seed gives the same bytes on each run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) {
                 c = static_cast<char>(random());
             }
             WriteBytes(f, bytes);
         },
         "not a database"},
        {"truncated save store",
         [](const fs::path& f) {
             MakeStore(f, 3000);
             // The first half keeps the SQLite header, so the file still passes as a database and
             // the damage shows up as missing pages instead of a wrong file type.
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "malformed"},
        {"save store with a page overwritten",
         [](const fs::path& f) {
             MakeStore(f, 3000);
             // Opening for both reading and writing keeps the existing content; an output-only
             // stream would truncate the file and test something else.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             // With 4096-byte pages this is offset 12296, eight bytes into the fourth page. The
             // 300 bytes end at 12595, well inside that page, so the pages before it, the header
             // included, stay intact.
             io.seekp(3 * 4096 + 8);
             io << std::string(300, '\x5a');
         },
         ""},
        {"save store whose rows are out of key order",
         [](const fs::path& f) {
             // Rows written in another order than the one the file declares, as a damaged page can
             // leave them: only the full check finds it.
             MakeStore(f, 0);
             const std::string table = "CREATE TABLE save (key TEXT PRIMARY KEY NOT NULL";
             const std::string rest = ", type INTEGER NOT NULL, value) WITHOUT ROWID";
             // Rewrites the stored table definition without touching the rows. Under NOCASE the
             // rows are stored as a, B, c; once the collation is removed the file promises byte
             // order, where B (0x42) comes before a (0x61), so the stored order is wrong. Each
             // step needs its own ExecuteRaw call, because a connection keeps using the schema it
             // has already loaded.
             auto declare = [&](const std::string& sql) {
                 ExecuteRaw(f, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='" + sql +
                                   "' WHERE name='save';");
             };
             declare(table + " COLLATE NOCASE" + rest);
             ExecuteRaw(f, "INSERT INTO save VALUES ('a', 1, 1), ('B', 1, 2), ('c', 1, 3);");
             declare(table + rest);
         },
         "not in PRIMARY KEY order"},
        {"database of another program",
         [](const fs::path& f) { ExecuteRaw(f, "CREATE TABLE scores (name TEXT, points INTEGER);"); },
         "another program"},
        {"save store whose table has other columns",
         [](const fs::path& f) {
             MakeStore(f, 1);
             // Replacing just the table leaves header values such as user_version as the store
             // wrote them, so it is the column check that has to reject the file.
             ExecuteRaw(f, "DROP TABLE save; CREATE TABLE save (name TEXT, amount REAL);");
         },
         "other columns"},
        {"save store of a later format",
         [](const fs::path& f) {
             MakeStore(f, 1);
             // This must stay above the format version the store itself writes; if the format ever
             // reaches 2, raise it here too.
             ExecuteRaw(f, "PRAGMA user_version = 2;");
         },
         "later version"},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDirectory directory;
        const fs::path file = directory / "save.db";
        c.Make(file);
        // A journal left beside a broken file must go with it, or it would be replayed into the new one.
        WriteBytes(directory / "save.db-wal", "stale journal");
        // Taken after the damage is done, so the comparison below shows that the broken file was
        // moved byte for byte and not repaired or rewritten on the way.
        const std::string original = ReadBytes(file);

        // Starts after Make, so the single expected entry can come only from opening the damaged
        // file.
        LogCapture capture;
        auto store = SaveStore::OpenInDirectory(directory.Path(), FixedClock());

        const fs::path aside = directory / ASIDE_NAME;
        // An ASSERT, because ReadBytes would report a missing file as mere empty content.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadBytes(aside), original);
        EXPECT_EQ(ReadBytes(directory / (std::string(ASIDE_NAME) + "-wal")), "stale journal");
        ASSERT_EQ(capture.Entries().size(), 1u);
        const LogEntry& line = capture.Entries()[0];
        EXPECT_EQ(line.Level, LogLevel::Error);
        EXPECT_NE(line.Message.find(file.string() + " was not a readable save store"), std::string::npos)
            << line.Message;
        EXPECT_NE(line.Message.find("moved it aside to " + aside.string()), std::string::npos)
            << line.Message;
        EXPECT_NE(line.Message.find(c.Reason), std::string::npos) << line.Message;

        EXPECT_FALSE(store->IsSavingSuspended());
        // Several of the cases wrote this key before the damage; the fresh store must not carry
        // over rows from the broken file.
        EXPECT_FALSE(store->HasKey("Area0_PAIDCOST"));
        store->SetInt("Current_Base_Level", 2);
        // Close before reopening: a second store on a file still in use is suspended and logs a
        // line, which would break the empty-log check below.
        store.reset();
        capture.Clear();
        store = SaveStore::OpenInDirectory(directory.Path(), FixedClock());
        EXPECT_EQ(store->GetInt("Current_Base_Level"), 2);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

// With the clock fixed, each move aside wants the same name. The plain name and the one ending in
// -2 are taken, so the broken file must become -3 while both earlier files keep their content.
TEST(SaveRecoveryTest, AMovedAsideNameIsNeverReused) {
    TempDirectory directory;
    WriteBytes(directory / ASIDE_NAME, "an earlier broken store");
    WriteBytes(directory / (std::string(ASIDE_NAME) + "-2"), "and another one");
    WriteBytes(directory / "save.db", "not a store");
    LogCapture capture;
    auto store = SaveStore::OpenInDirectory(directory.Path(), FixedClock());
    EXPECT_EQ(ReadBytes(directory / ASIDE_NAME), "an earlier broken store");
    EXPECT_EQ(ReadBytes(directory / (std::string(ASIDE_NAME) + "-2")), "and another one");
    EXPECT_EQ(ReadBytes(directory / (std::string(ASIDE_NAME) + "-3")), "not a store");
    EXPECT_TRUE(capture.Contains(std::string(ASIDE_NAME) + "-3"));
}

TEST(SaveRecoveryTest, AnEmptyFileOrAMissingFolderIsAFreshStore) {
    TempDirectory directory;
    WriteBytes(directory / "save.db", "");
    LogCapture capture;
    {
        auto store = SaveStore::OpenInDirectory(directory.Path());
        store->SetBool("FIRST_TIME_PLAYER", false);
        // Neither a nor b exists, so opening has to create more than one folder level.
        auto nested = SaveStore::OpenInDirectory(directory / "a" / "b");
        nested->SetInt("TutorialStep", 3);
    }
    EXPECT_TRUE(capture.Entries().empty());
    // The default passed here is the opposite of the stored value, so a lost row would read as
    // true and fail.
    EXPECT_FALSE(SaveStore::OpenInDirectory(directory.Path())->GetBool("FIRST_TIME_PLAYER", true));
    EXPECT_EQ(SaveStore::OpenInDirectory(directory / "a" / "b")->GetInt("TutorialStep"), 3);
    // These stores use the real clock, so a moved-aside name could not be predicted; searching for
    // the marker text catches it whatever its time.
    for (const auto& entry : fs::directory_iterator(directory.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

// Key is both the description of the case and the primary key of its row, so it must be unique and
// free of single quotes. ReadsDefault calls the getter that matches the type and expects the
// default back.
struct RowCase {
    const char* Key;
    const char* Value;  // SQL literal
    int Type;
    std::function<void(const SaveStore&, const std::string&)> ReadsDefault;
};

TEST(SaveRecoveryTest, RowsTheGameCannotReadGiveTheDefaultAndStayInTheFile) {
    // The defaults differ from what a careless conversion would give. For example, 1099511627776
    // is 2 to the power 40, whose low 32 bits are all zero, so plain truncation would return 0 and
    // not -3.
    const auto intDefault = [](const SaveStore& s, const std::string& k) { EXPECT_EQ(s.GetInt(k, -3), -3); };
    const auto floatDefault = [](const SaveStore& s, const std::string& k) {
        EXPECT_EQ(s.GetFloat(k, 1.0f), 1.0f);
    };
    const auto boolDefault = [](const SaveStore& s, const std::string& k) {
        EXPECT_TRUE(s.GetBool(k, true));
    };
    // The tags 1, 2 and 3 mark int, float and bool rows; 9 is none of them. 9e999 overflows a
    // double and becomes infinity, while 1e300 fits a double but lies far above the largest float,
    // about 3.4e38.
    const std::vector<RowCase> cases = {
        {"text in an int", "'12'", 1, intDefault},
        {"int beyond 32 bits", "1099511627776", 1, intDefault},
        {"float infinity", "9e999", 2, floatDefault},
        {"float beyond float range", "1e300", 2, floatDefault},
        {"float NaN (kept as NULL)", "NULL", 2, floatDefault},
        {"bool of 2", "2", 3, boolDefault},
        {"unknown type tag", "1", 9, intDefault},
    };
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    MakeStore(file, 1);
    std::string sql;
    for (const RowCase& c : cases) {
        sql += "INSERT INTO save VALUES ('" + std::string(c.Key) + "', " + std::to_string(c.Type) + ", " +
               c.Value + ");";
    }
    ExecuteRaw(file, sql);

    LogCapture capture;
    {
        auto store = SaveStore::Open(file);
        EXPECT_TRUE(capture.Entries().empty());  // opening is not reading: no line until a read
        EXPECT_EQ(store->GetInt("Area0_PAIDCOST"), 0);
        for (const RowCase& c : cases) {
            SCOPED_TRACE(c.Key);
            EXPECT_TRUE(store->HasKey(c.Key));
            capture.Clear();
            c.ReadsDefault(*store, c.Key);
            // The second read is deliberate: a bad row is reported once, not at each read, so the
            // count below must stay at one.
            c.ReadsDefault(*store, c.Key);
            EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
            EXPECT_TRUE(capture.Contains(std::string("\"") + c.Key + "\""));
        }
        // Commits a write while the unreadable rows are present, so that the count below also
        // shows that saving does not drop them.
        store->SetInt("Unrelated", 1);
    }
    // Counts rows with SQLite directly, since the store's getters hide what these rows contain.
    // The seven cases plus Area0_PAIDCOST and Unrelated make nine.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM save", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), static_cast<int>(cases.size()) + 2);
    sqlite3_finalize(count);
    sqlite3_close(db);

    auto store = SaveStore::Open(file);
    store->SetInt("text in an int", 12);  // a write replaces an unreadable row like any other
    EXPECT_EQ(store->GetInt("text in an int"), 12);
}

// ---- a store that cannot be written -------------------------------------------------------------------

SaveStoreOptions ThroughFaultVfs() {
    SaveStoreOptions options;
    options.Vfs = FaultVfs::NAME;
    return options;
}

TEST(SaveUnwritableTest, AFullDiskSuspendsSavingWithOneWarningAndKeepsTheRunConsistent) {
    FaultVfsScope fault;
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    auto store = SaveStore::Open(file, ThroughFaultVfs());
    store->SetInt("Money", 10);
    store->SetInt("Gems", 3);

    // Money 10 and Gems 3 are already committed. Everything from here until the reset must live in
    // memory only.
    FaultVfs::SetMode(FaultVfs::Mode::DiskFull);
    LogCapture capture;
    store->SetInt("Money", 20);
    store->SetInt("Current_Base_Level", 2);
    store->DeleteKey("Gems");
    {
        auto group = store->BeginWriteGroup();
        store->SetBool("IS_PLAYER_IN_DUNGEON", true);
    }
    // Settings belong to the same store, so this failed write must not produce a second warning.
    store->Settings().SetBool("Music", false);
    EXPECT_TRUE(store->IsSavingSuspended());
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains("saving is suspended: save store " + file.string()));
    // This run reads what it wrote.
    EXPECT_EQ(store->GetInt("Money"), 20);
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 2);
    EXPECT_FALSE(store->HasKey("Gems"));
    EXPECT_TRUE(store->GetBool("IS_PLAYER_IN_DUNGEON"));

    // Close while the disk is still full. Closing makes a last attempt to save, so restoring the
    // disk first would write the new values and the checks for the old ones would fail.
    store.reset();
    FaultVfs::SetMode(FaultVfs::Mode::Healthy);
    // What was saved before the disk filled up is all there.
    store = SaveStore::Open(file);
    EXPECT_EQ(store->GetInt("Money"), 10);
    EXPECT_EQ(store->GetInt("Gems"), 3);
    EXPECT_FALSE(store->HasKey("Current_Base_Level"));
    EXPECT_FALSE(store->IsSavingSuspended());
}

TEST(SaveUnwritableTest, WhenTheDiskWorksAgainEverythingWrittenMeanwhileLands) {
    FaultVfsScope fault;
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    auto store = SaveStore::Open(file, ThroughFaultVfs());
    store->SetInt("Money", 10);
    store->SetInt("Gems", 3);
    store->SetInt("Old", 1);
    store->Settings().SetBool("Music", true);

    FaultVfs::SetMode(FaultVfs::Mode::DiskFull);
    LogCapture capture;
    store->SetInt("Money", 20);
    store->DeleteKey("Gems");
    // Clears Money, Gems and Old but not the settings. The order must survive the later save:
    // Current_Base_Level is set after this call, so it has to be in the file although the rest is
    // gone.
    store->DeleteAll();
    store->SetInt("Current_Base_Level", 3);
    store->Settings().SetBool("Haptics", false);
    EXPECT_FALSE(store->TryResumeSaving().ok());  // still full
    EXPECT_TRUE(store->IsSavingSuspended());

    FaultVfs::SetMode(FaultVfs::Mode::Healthy);
    {
        auto group = store->BeginWriteGroup();
        EXPECT_FALSE(store->TryResumeSaving().ok());  // never half way through a group
    }
    EXPECT_TRUE(store->TryResumeSaving().ok());
    EXPECT_FALSE(store->IsSavingSuspended());
    // The two refused attempts to resume must not have added warnings of their own.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("saving resumed"));
    store->SetInt("After", 1);

    store.reset();
    store = SaveStore::Open(file);
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_FALSE(store->HasKey("Gems"));
    EXPECT_FALSE(store->HasKey("Old"));
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 3);
    EXPECT_EQ(store->GetInt("After"), 1);
    EXPECT_TRUE(store->Settings().GetBool("Music"));
    EXPECT_FALSE(store->Settings().GetBool("Haptics", true));
}

// The disk fills up in the middle of a group, after two of its three changes. The file must end up
// with all of the group or none of it, and never the new level together with the old BossKey.
TEST(SaveUnwritableTest, AFailedGroupLeavesTheFileAsBeforeAndIsWrittenWholeOnRetry) {
    FaultVfsScope fault;
    for (bool diskComesBack : {false, true}) {
        SCOPED_TRACE(diskComesBack ? "the disk comes back" : "the disk stays full");
        TempDirectory directory;
        const fs::path file = directory / "save.db";
        auto store = SaveStore::Open(file, ThroughFaultVfs());
        store->SetInt("Current_Base_Level", 4);
        store->SetBool("BossKey", true);
        {
            auto group = store->BeginWriteGroup();
            store->SetInt("Current_Base_Level", 5);
            store->DeleteKey("BossKey");
            FaultVfs::SetMode(FaultVfs::Mode::DiskFull);
            store->SetBool("IS_PLAYER_IN_DUNGEON", false);
        }
        EXPECT_TRUE(store->IsSavingSuspended());
        if (diskComesBack) {
            FaultVfs::SetMode(FaultVfs::Mode::Healthy);
            store->SetInt("TutorialStep", 1);  // the retry writes the whole group with it
            EXPECT_FALSE(store->IsSavingSuspended());
        }
        // In the case where the disk stays full, the mode may change only after this close;
        // otherwise the last attempt at closing would succeed and the file would hold level 5.
        store.reset();
        FaultVfs::SetMode(FaultVfs::Mode::Healthy);
        store = SaveStore::Open(file);
        EXPECT_EQ(store->GetInt("Current_Base_Level"), diskComesBack ? 5 : 4);
        EXPECT_EQ(store->HasKey("BossKey"), !diskComesBack);
        EXPECT_EQ(store->HasKey("IS_PLAYER_IN_DUNGEON"), diskComesBack);
        EXPECT_EQ(store->HasKey("TutorialStep"), diskComesBack);
    }
}

TEST(SaveUnwritableTest, EveryCommitTriesTheDiskAgainAndClosingMakesALastAttempt) {
    // SavedMoney is what the file holds after closing: 30 when a later attempt succeeds, because
    // memory has moved on from 20 by then, and 10, the last value saved before the disk filled up,
    // when none does.
    struct Case {
        const char* Name;
        bool BackBeforeNextFrame;
        bool BackBeforeClose;
        const char* CloseLine;  // empty: no line about closing
        int SavedMoney;
    };
    const Case cases[] = {
        {"the disk is back at the next frame", true, true, "", 30},
        {"the disk is back only at close", false, true, "saving at close: save store ", 30},
        {"the disk stays full", false, false, "saving at close failed: save store ", 10},
    };
    FaultVfsScope fault;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        TempDirectory directory;
        const fs::path file = directory / "save.db";
        auto store = SaveStore::Open(file, ThroughFaultVfs());
        store->SetInt("Money", 10);
        FaultVfs::SetMode(FaultVfs::Mode::DiskFull);
        LogCapture capture;
        {
            auto frame = store->BeginWriteGroup();
            store->SetInt("Money", 20);
        }
        EXPECT_TRUE(store->IsSavingSuspended());
        if (test.BackBeforeNextFrame) {
            FaultVfs::SetMode(FaultVfs::Mode::Healthy);
        }
        {
            // The end of this group is the commit that tries the disk again. In the first case it
            // succeeds and saving resumes; in the other two the disk is still full and 30 stays in
            // memory.
            auto frame = store->BeginWriteGroup();
            store->SetInt("Money", 30);
        }
        EXPECT_EQ(store->IsSavingSuspended(), !test.BackBeforeNextFrame);
        if (test.BackBeforeClose) {
            FaultVfs::SetMode(FaultVfs::Mode::Healthy);
        }
        // Drops the lines about suspending and resuming, so that what follows is logged by the
        // close alone.
        capture.Clear();
        store.reset();
        if (*test.CloseLine == '\0') {
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            ASSERT_EQ(capture.Entries().size(), 1u);
            // The colon directly after "close" keeps the success text from matching the failure
            // line, which has "failed" before its colon.
            EXPECT_TRUE(capture.Contains(test.CloseLine + file.string()));
        }
        // The mode outlives the loop body, so it must be healthy again before the next case writes
        // its starting value.
        FaultVfs::SetMode(FaultVfs::Mode::Healthy);
        EXPECT_EQ(SaveStore::Open(file)->GetInt("Money"), test.SavedMoney);
    }
}

// Checks a store opened on a file that cannot be written: it has the saved progress, takes the run's
// writes in memory, says so once, and leaves the file alone.
void ExpectReadOnlyBehaviour(const fs::path& file, SaveStoreOptions options,
                             const std::function<void()>& restore) {
    // The caller must have saved Current_Base_Level as 3, closed that store and already made the
    // file unwritable; restore must undo the last step. The bytes are read before opening, so even
    // a change made by merely opening the file would be noticed.
    const std::string before = ReadBytes(file);
    LogCapture capture;
    {
        auto store = SaveStore::Open(file, std::move(options));
        EXPECT_TRUE(store->IsSavingSuspended());
        EXPECT_EQ(store->GetInt("Current_Base_Level"), 3);
        store->SetInt("Current_Base_Level", 4);
        store->SetInt("Money", 9);
        // The loaded level must vanish from memory as well, while Money, written afterwards,
        // stays. None of this may reach the file, which still has to give level 3 below.
        store->DeleteEverything();
        store->SetInt("Money", 10);
        EXPECT_EQ(store->GetInt("Money"), 10);
        EXPECT_FALSE(store->HasKey("Current_Base_Level"));
        EXPECT_FALSE(store->TryResumeSaving().ok());
    }
    // Counted after the store has closed, so neither the refused resume nor the close may add a
    // second warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_TRUE(capture.Contains("saving is suspended: save store " + file.string()));
    // Must run before the reopen below, which expects to be able to write.
    restore();
    EXPECT_EQ(ReadBytes(file), before);
    // Once the file can be written again, nothing left behind by this run keeps it read-only.
    auto store = SaveStore::Open(file);
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 3);
    store->SetInt("Current_Base_Level", 4);
    EXPECT_FALSE(store->IsSavingSuspended());
    store.reset();
    EXPECT_EQ(SaveStore::Open(file)->GetInt("Current_Base_Level"), 4);
}

TEST(SaveUnwritableTest, AReadOnlyMountLoadsTheSaveAndKeepsWritesInMemory) {
    FaultVfsScope fault;
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    // The temporary store is destroyed at the end of this statement, so the value is on disk and
    // the file is free before the mode changes.
    SaveStore::Open(file)->SetInt("Current_Base_Level", 3);
    FaultVfs::SetMode(FaultVfs::Mode::ReadOnly);
    ExpectReadOnlyBehaviour(file, ThroughFaultVfs(), [] { FaultVfs::SetMode(FaultVfs::Mode::Healthy); });
}

TEST(SaveUnwritableTest, AReadOnlyFolderLoadsTheSaveAndKeepsWritesInMemory) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, where folder permissions do not stop writes; the read-only mount "
                        "test covers the same behaviour";
    }
    TempDirectory directory;
    const fs::path folder = directory / "saves";
    SaveStore::OpenInDirectory(folder)->SetInt("Current_Base_Level", 3);
    // Read and execute still let the file be found and opened, but nothing can be created in the
    // folder, including the journal files that SQLite puts beside a database.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectReadOnlyBehaviour(folder / "save.db", {}, [&] { fs::permissions(folder, fs::perms::owner_all); });
}

TEST(SaveUnwritableTest, AReadOnlyFileLoadsTheSaveAndKeepsWritesInMemory) {
    if (geteuid() == 0) {
        GTEST_SKIP()
            << "running as root, where file permissions do not stop writes; the read-only mount test "
               "covers the same behaviour";
    }
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    SaveStore::Open(file)->SetInt("Current_Base_Level", 3);
    // Here the folder stays writable and just the file itself refuses writes, the reverse of the
    // previous test.
    fs::permissions(file, fs::perms::owner_read);
    ExpectReadOnlyBehaviour(file, {},
                            [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); });
}

// The second store must notice the first even though that one has written nothing yet, fall back
// to memory, and leave the first able to save.
TEST(SaveUnwritableTest, ASecondCopyOfTheGameRunsWithoutSavingAndDisturbsNothing) {
    TempDirectory directory;
    SaveStore::OpenInDirectory(directory.Path())->SetInt("Current_Base_Level", 3);
    auto first = SaveStore::OpenInDirectory(directory.Path());  // it has only read so far
    LogCapture capture;
    auto second = SaveStore::OpenInDirectory(directory.Path());
    EXPECT_TRUE(second->IsSavingSuspended());
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains("save store " + (directory / "save.db").string() + " is in use"));
    second->SetInt("Current_Base_Level", 9);
    second->DeleteEverything();
    first->SetInt("Money", 5);
    EXPECT_FALSE(first->IsSavingSuspended());
    // The second store closes while the first still holds the file, so its last attempt to save
    // must not bring in the 9 or the deletion. The reopened file shows 3 and 5.
    second.reset();
    first.reset();
    auto store = SaveStore::OpenInDirectory(directory.Path());
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 3);
    EXPECT_EQ(store->GetInt("Money"), 5);
}

TEST(SaveUnwritableTest, AFolderThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
    TempDirectory directory;
    // No folder can be created beneath a regular file, not even by root, so this test needs no
    // skip.
    WriteBytes(directory / "plain-file", "in the way");
    LogCapture capture;
    auto store = SaveStore::OpenInDirectory(directory / "plain-file" / "halvorn");
    EXPECT_TRUE(store->IsSavingSuspended());
    ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains((directory / "plain-file" / "halvorn").string()));
    store->SetInt("Current_Base_Level", 2);
    store->SetInt("Money", 5);
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 2);
    // Checked again after the writes: they stay in memory without another log line.
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(ReadBytes(directory / "plain-file"), "in the way");
}

TEST(SaveRecoveryTest, ABrokenFileThatCannotBeMovedIsLeftAsItIs) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, where folder permissions do not stop a rename";
    }
    TempDirectory directory;
    const fs::path folder = directory / "saves";
    fs::create_directories(folder);
    WriteBytes(folder / "save.db", "not a store");
    // Renaming a file needs write permission on its folder, so this blocks the move aside while
    // the broken file itself remains readable.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture capture;
    {
        auto store = SaveStore::OpenInDirectory(folder);
        EXPECT_TRUE(store->IsSavingSuspended());
        store->SetInt("Money", 1);
        EXPECT_EQ(store->GetInt("Money"), 1);
    }
    // Gives the permission back so that the temporary directory can be removed with its contents.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_TRUE(capture.Contains("could not be moved aside"));
    EXPECT_EQ(ReadBytes(folder / "save.db"), "not a store");
}

// ---- location -----------------------------------------------------------------------------------------

class Environment {
public:
    // Sets a variable for the lifetime of the object, or unsets it when value is null, and the
    // destructor restores the earlier state. The old value is copied because the pointer from
    // getenv may become invalid once the variable changes.
    Environment(const char* name, const char* value) : _name(name) {
        const char* old = std::getenv(name);
        _had = old != nullptr;
        _old = _had ? old : "";
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // A variable that did not exist before must be removed, not left set to an empty value.
        if (_had) {
            setenv(_name.c_str(), _old.c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::string _name;
    std::string _old;
    bool _had = false;
};

// A null pointer means that the variable is not set at all. Logged is true where the search ends
// at the current folder, which is expected to give one warning.
struct LocationCase {
    const char* DataHome;
    const char* Home;
    fs::path Expected;
    bool Logged;
};

TEST(SaveDirectoryTest, FollowsTheDesktopDataFolderRules) {
    // An absolute XDG_DATA_HOME wins over HOME; a relative one is ignored, so "relative/data"
    // leads to .local/share below the home folder. With neither variable usable, the current
    // folder is the last resort.
    const std::vector<LocationCase> cases = {
        {"/data/me", "/home/me", "/data/me/halvorn", false},
        {nullptr, "/home/me", "/home/me/.local/share/halvorn", false},
        {"", "/home/me", "/home/me/.local/share/halvorn", false},
        {"relative/data", "/home/me", "/home/me/.local/share/halvorn", false},
        {nullptr, nullptr, fs::current_path(), true},
        {"", "", fs::current_path(), true},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.Expected.string());
        // Both objects are destroyed at the end of each pass, so each case starts from the real
        // environment and nothing leaks into later tests.
        Environment dataHome("XDG_DATA_HOME", c.DataHome);
        Environment home("HOME", c.Home);
        LogCapture capture;
        EXPECT_EQ(DefaultSaveDirectory(), c.Expected);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.Logged ? 1 : 0);
    }
}

}  // namespace
}  // namespace halvorn
