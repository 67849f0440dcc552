/*
 * Pins down what callers of the save store can rely on: typed values, defaults, type mismatches,
 * range checks, the split between progress and settings, the saving switch and write groups. The
 * usual path through a test is to write, call Reopen and read back through Store(). On the file
 * run Reopen replaces the store object, so tables and references taken before it must be fetched
 * again. Log output counts as behaviour too: a LogCapture opened just before the calls under test
 * shows which of them warn, and how often.
 */
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

enum class StoreKind { Memory, File };

// Every behaviour runs on the in-memory store of tests and on a file store that is closed and opened
// again before checking, so what is checked there is what reached the file.
class SaveStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { Open(); }

    // The assertion returns only from this function. When SetUp made the call, GoogleTest then
    // skips the test body; when Reopen made it, the failure is recorded and the body goes on.
    void Open() {
        _store = GetParam() == StoreKind::Memory ? SaveStore::OpenInMemory()
                                                 : SaveStore::Open(_directory / "save.db");
        ASSERT_FALSE(_store->IsSavingSuspended());
    }
    // Does nothing on the memory run, where a new store would start empty and every later check
    // would see missing keys.
    void Reopen() {
        if (GetParam() == StoreKind::File) {
            // The old store must be closed first. Assigning straight over it would open the file a
            // second time while the first store still holds it.
            _store.reset();
            Open();
        }
    }
    SaveStore& Store() { return *_store; }

    // Declared before the store so that it is destroyed after it: the store closes its file before
    // the folder is removed.
    TempDirectory _directory;
    std::unique_ptr<SaveStore> _store;
};

// The lambda's text becomes the suffix of each test name, such as "/File", so it must be unique
// per kind and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(, SaveStoreTest, testing::Values(StoreKind::Memory, StoreKind::File),
                         [](const testing::TestParamInfo<StoreKind>& kind) {
                             return kind.param == StoreKind::Memory ? "Memory" : "File";
                         });

// One value to write and the check that it came back. Where Check passes a default, the default
// differs from the written value, so a lost key cannot pass as a stored one.
struct TypedCase {
    const char* Name;
    std::function<void(SaveTable&, const std::string&)> Write;
    std::function<void(const SaveTable&, const std::string&)> Check;
};

// Built once, on first use. A case's position forms its key ("key0" for the first, "key8" for the
// last), so the writing and the checking loop must walk the same list in the same order.
const std::vector<TypedCase>& TypedCases() {
    static const std::vector<TypedCase> cases = {
        {"int zero", [](SaveTable& t, const std::string& k) { t.SetInt(k, 0); },
         [](const SaveTable& t, const std::string& k) { EXPECT_EQ(t.GetInt(k, 99), 0); }},
        {"int lowest",
         [](SaveTable& t, const std::string& k) { t.SetInt(k, std::numeric_limits<int32_t>::min()); },
         [](const SaveTable& t, const std::string& k) {
             // Without a default argument a missing int reads as 0, which cannot be mistaken for
             // this limit.
             EXPECT_EQ(t.GetInt(k), std::numeric_limits<int32_t>::min());
         }},
        {"int highest",
         [](SaveTable& t, const std::string& k) { t.SetInt(k, std::numeric_limits<int32_t>::max()); },
         [](const SaveTable& t, const std::string& k) {
             EXPECT_EQ(t.GetInt(k), std::numeric_limits<int32_t>::max());
         }},
        {"float fraction", [](SaveTable& t, const std::string& k) { t.SetFloat(k, 0.3f); },
         [](const SaveTable& t, const std::string& k) { EXPECT_EQ(t.GetFloat(k, 1.0f), 0.3f); }},
        {"float negative zero", [](SaveTable& t, const std::string& k) { t.SetFloat(k, -0.0f); },
         [](const SaveTable& t, const std::string& k) {
             // Compares bits because -0.0f == 0.0f is true, so a plain comparison would not notice
             // a lost sign.
             EXPECT_EQ(std::bit_cast<uint32_t>(t.GetFloat(k, 1.0f)), std::bit_cast<uint32_t>(-0.0f));
         }},
        {"float largest",
         [](SaveTable& t, const std::string& k) { t.SetFloat(k, std::numeric_limits<float>::max()); },
         [](const SaveTable& t, const std::string& k) {
             EXPECT_EQ(t.GetFloat(k), std::numeric_limits<float>::max());
         }},
        {"float smallest subnormal",
         [](SaveTable& t, const std::string& k) { t.SetFloat(k, std::numeric_limits<float>::denorm_min()); },
         [](const SaveTable& t, const std::string& k) {
             // Exact on purpose: a store that flushed subnormals to zero, or went through rounded
             // text, would fail here.
             EXPECT_EQ(t.GetFloat(k), std::numeric_limits<float>::denorm_min());
         }},
        {"bool true", [](SaveTable& t, const std::string& k) { t.SetBool(k, true); },
         [](const SaveTable& t, const std::string& k) { EXPECT_TRUE(t.GetBool(k, false)); }},
        {"bool false", [](SaveTable& t, const std::string& k) { t.SetBool(k, false); },
         [](const SaveTable& t, const std::string& k) { EXPECT_FALSE(t.GetBool(k, true)); }},
    };
    return cases;
}

TEST_P(SaveStoreTest, EachTypeReadsBackAsWrittenInBothNamespaces) {
    // Both tables hold the same key names at the same time, so neither may reject or disturb the
    // other's entries.
    for (SaveTable* table : {&Store().Progress(), &Store().Settings()}) {
        for (size_t i = 0; i < TypedCases().size(); ++i) {
            TypedCases()[i].Write(*table, "key" + std::to_string(i));
        }
    }
    Reopen();
    // The tables are fetched anew, since the pointers of the first loop belong to a store that the
    // file run has closed.
    for (const SaveTable* table : {&Store().Progress(), &Store().Settings()}) {
        for (size_t i = 0; i < TypedCases().size(); ++i) {
            SCOPED_TRACE(TypedCases()[i].Name);
            EXPECT_TRUE(table->HasKey("key" + std::to_string(i)));
            TypedCases()[i].Check(*table, "key" + std::to_string(i));
        }
    }
}

// Absence is a normal state, as on a first run, so it stays silent, unlike a value of the wrong
// type. Each key is read with and without a default to cover the built-in 0, 0.0f and false as
// well.
TEST_P(SaveStoreTest, AMissingKeyGivesTheDefaultWithoutALogLine) {
    LogCapture capture;
    EXPECT_FALSE(Store().HasKey("Current_Base_Level"));
    EXPECT_EQ(Store().GetInt("Current_Base_Level"), 0);
    EXPECT_EQ(Store().GetInt("Current_Base_Level", 1), 1);
    EXPECT_EQ(Store().GetFloat("BossHealth"), 0.0f);
    EXPECT_EQ(Store().GetFloat("BossHealth", 1.0f), 1.0f);
    EXPECT_FALSE(Store().GetBool("FIRST_TIME_PLAYER"));
    EXPECT_TRUE(Store().GetBool("FIRST_TIME_PLAYER", true));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_P(SaveStoreTest, WritingReplacesTheValueAndItsType) {
    Store().SetInt("Money", 10);
    Store().SetInt("Money", 25);
    // The same key goes from bool to int. The second write has to replace the stored type along
    // with the value, or the int read after reopening would give its default.
    Store().SetBool("Flag", true);
    Store().SetInt("Flag", 3);
    Reopen();
    EXPECT_EQ(Store().GetInt("Money"), 25);
    EXPECT_EQ(Store().GetInt("Flag"), 3);
    LogCapture capture;
    EXPECT_TRUE(Store().GetBool("Flag", true));  // it holds an int now, so a bool read gives the default
}

struct MismatchCase {
    // Serves as the save key and as the trace label, so it must be unique: all cases are written
    // before the first one is read.
    const char* Key;
    std::function<void(SaveStore&, const std::string&)> Write;
    std::function<void(SaveStore&, const std::string&)> ReadOtherType;  // expects the default
    std::function<void(SaveStore&, const std::string&)> ReadOwnType;    // expects what was written
};

// For "bool read as int", two GetInt(k, 7) calls both give 7 and log one warning between them,
// then GetBool still gives true. The cases share one store, so the limit of one warning has to be
// kept per key and not per store.
TEST_P(SaveStoreTest, ReadingAnotherTypeGivesTheDefaultLogsOnceAndKeepsTheValue) {
    using S = SaveStore;
    using K = const std::string;
    const std::vector<MismatchCase> cases = {
        {"bool read as int", [](S& s, K& k) { s.SetBool(k, true); },
         [](S& s, K& k) { EXPECT_EQ(s.GetInt(k, 7), 7); }, [](S& s, K& k) { EXPECT_TRUE(s.GetBool(k)); }},
        {"float read as int", [](S& s, K& k) { s.SetFloat(k, 2.5f); },
         [](S& s, K& k) { EXPECT_EQ(s.GetInt(k, 7), 7); },
         [](S& s, K& k) { EXPECT_EQ(s.GetFloat(k), 2.5f); }},
        {"int read as float", [](S& s, K& k) { s.SetInt(k, 4); },
         [](S& s, K& k) { EXPECT_EQ(s.GetFloat(k, 1.0f), 1.0f); },
         [](S& s, K& k) { EXPECT_EQ(s.GetInt(k), 4); }},
        {"bool read as float", [](S& s, K& k) { s.SetBool(k, false); },
         [](S& s, K& k) { EXPECT_EQ(s.GetFloat(k, 1.0f), 1.0f); },
         [](S& s, K& k) { EXPECT_FALSE(s.GetBool(k, true)); }},
        {"int read as bool", [](S& s, K& k) { s.SetInt(k, 1); },
         [](S& s, K& k) { EXPECT_TRUE(s.GetBool(k, true)); }, [](S& s, K& k) { EXPECT_EQ(s.GetInt(k), 1); }},
        {"float read as bool", [](S& s, K& k) { s.SetFloat(k, 1.0f); },
         [](S& s, K& k) { EXPECT_FALSE(s.GetBool(k, false)); },
         [](S& s, K& k) { EXPECT_EQ(s.GetFloat(k), 1.0f); }},
    };
    for (const MismatchCase& c : cases) {
        c.Write(Store(), c.Key);
    }
    Reopen();
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.Key);
        // A new capture for each case, so the counts below start from zero and earlier keys'
        // warnings do not add up.
        LogCapture capture;
        c.ReadOtherType(Store(), c.Key);
        c.ReadOtherType(Store(), c.Key);
        ASSERT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(capture.Contains("key \"" + std::string(c.Key) + "\""));
        c.ReadOwnType(Store(), c.Key);
        // Counts entries of every level, so reading with the right type may not log anything, not
        // even below a warning.
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
}

TEST_P(SaveStoreTest, DeletesTakeAwayOnlyWhatTheyName) {
    Store().SetInt("A", 1);
    Store().SetInt("B", 2);
    Store().Settings().SetBool("A", true);
    Store().Settings().SetBool("Music", false);
    Store().DeleteKey("A");
    // Deleting an absent key is allowed and must leave the other keys alone.
    Store().DeleteKey("never written");
    Reopen();
    EXPECT_FALSE(Store().HasKey("A"));
    EXPECT_EQ(Store().GetInt("B"), 2);
    EXPECT_TRUE(Store().Settings().HasKey("A"));  // the settings namespace has its own "A"

    // At this point progress holds only "B", while settings hold "A" and "Music". DeleteAll called
    // on the store itself reaches progress alone.
    Store().DeleteAll();
    Reopen();
    EXPECT_FALSE(Store().HasKey("B"));
    EXPECT_TRUE(Store().Settings().GetBool("A"));
    EXPECT_TRUE(Store().Settings().HasKey("Music"));

    // Progress was just emptied, so it needs a new key to show that clearing the settings leaves
    // it untouched.
    Store().SetInt("C", 3);
    Store().Settings().DeleteAll();
    Reopen();
    EXPECT_FALSE(Store().Settings().HasKey("A"));
    EXPECT_FALSE(Store().Settings().HasKey("Music"));
    EXPECT_EQ(Store().GetInt("C"), 3);
}

// One name holds an int in progress and a bool in settings. If the two shared a key space, the
// second write would replace the first and GetInt would give 0 instead of 5.
TEST_P(SaveStoreTest, SettingsAreASeparateNamespace) {
    Store().SetInt("Sound", 5);
    Store().Settings().SetBool("Sound", true);
    Reopen();
    EXPECT_EQ(Store().GetInt("Sound"), 5);
    EXPECT_TRUE(Store().Settings().GetBool("Sound"));
    Store().Settings().DeleteKey("Sound");
    EXPECT_TRUE(Store().HasKey("Sound"));
}

TEST_P(SaveStoreTest, DeleteEverythingClearsBothNamespaces) {
    Store().SetInt("Current_Base_Level", 4);
    Store().Settings().SetBool("Haptics", false);
    // Wider than DeleteAll, which clears only the table it is called on.
    Store().DeleteEverything();
    Reopen();
    EXPECT_FALSE(Store().HasKey("Current_Base_Level"));
    EXPECT_FALSE(Store().Settings().HasKey("Haptics"));
}

TEST_P(SaveStoreTest, WhileSavingIsOffWritesAreIgnoredButDeletesWork) {
    Store().SetInt("Money", 100);
    Store().SetInt("Gems", 7);
    Store().Settings().SetBool("Music", true);

    // The developer wipe: saving off first, then every key goes, then the scene being torn down runs its
    // save points, which must not bring anything back.
    Store().SetCanSave(false);
    EXPECT_FALSE(Store().CanSave());
    Store().SetInt("Money", 5);
    Store().SetInt("NewKey", 1);
    Store().Settings().SetBool("Music", false);
    // Ignored writes leave the earlier state readable: Money stays 100 although 5 was passed, and
    // a new key does not appear.
    EXPECT_EQ(Store().GetInt("Money"), 100);
    EXPECT_FALSE(Store().HasKey("NewKey"));
    EXPECT_TRUE(Store().Settings().GetBool("Music"));
    Store().DeleteKey("Gems");
    Store().DeleteEverything();
    Store().SetInt("Money", 250);
    Store().SetFloat("Boss", 0.5f);
    Store().Settings().SetBool("Music", false);
    {
        // Opening a group must not get round the switch: the write inside it is dropped as well,
        // and closing the group brings nothing back.
        auto group = Store().BeginWriteGroup();
        Store().SetBool("InGroup", true);
    }
    // Checked before saving is switched on again, so the open store itself is seen to be empty and
    // not only the reopened file.
    EXPECT_FALSE(Store().HasKey("Money"));
    EXPECT_FALSE(Store().HasKey("Boss"));
    EXPECT_FALSE(Store().HasKey("InGroup"));
    EXPECT_FALSE(Store().Settings().HasKey("Music"));

    // The next scene switches saving back on.
    Store().SetCanSave(true);
    // The one write that should outlive the wipe. It shows that the switch works in both
    // directions and that ignored writes were dropped, not queued until saving came back.
    Store().SetInt("Current_Base_Level", 1);
    Reopen();
    EXPECT_FALSE(Store().HasKey("Money"));
    EXPECT_FALSE(Store().HasKey("Gems"));
    EXPECT_FALSE(Store().Settings().HasKey("Music"));
    EXPECT_EQ(Store().GetInt("Current_Base_Level"), 1);
    EXPECT_TRUE(Store().CanSave());  // a new run starts with saving on
}

// Each key gets its index plus one, so two keys treated as equal would show up as a wrong number.
// The last three differ only by a trailing space or by case and must read back 10, 11 and 12.
TEST_P(SaveStoreTest, KeysAreTextOfAnyKindAndNeverSQL) {
    // The key with a zero byte passes its length, 9, because building a string from the bare
    // literal would stop at "with".
    const std::vector<std::string> keys = {
        "'; DROP TABLE save; --",
        "x'); DELETE FROM settings; --",
        "\"quoted\" and 'single'",
        "Ключ_鍵_ß_🎮",
        "",
        "?1",
        "%_*",
        std::string("with\0zero", 9),
        std::string(2000, 'k'),
        "SOLDIER_SPAWN_ON_START2",
        "SOLDIER_SPAWN_ON_START2 ",
        "soldier_spawn_on_start2",
    };
    // A witness in the other table: one of the keys reads like a statement that empties the
    // settings.
    Store().Settings().SetBool("Music", true);
    for (size_t i = 0; i < keys.size(); ++i) {
        Store().SetInt(keys[i], static_cast<int32_t>(i) + 1);
    }
    Reopen();
    for (size_t i = 0; i < keys.size(); ++i) {
        // Traces the index rather than the key, since some keys are empty, very long or hold a
        // zero byte.
        SCOPED_TRACE(i);
        EXPECT_EQ(Store().GetInt(keys[i]), static_cast<int32_t>(i) + 1);
    }
    EXPECT_TRUE(Store().Settings().GetBool("Music"));
    // Deletion takes the key as plain text too: only this entry goes, and its neighbour keeps the
    // value 2.
    Store().DeleteKey(keys[0]);
    Reopen();
    EXPECT_FALSE(Store().HasKey(keys[0]));
    EXPECT_EQ(Store().GetInt(keys[1]), 2);
}

// A rejected write neither replaces nor removes what is there: BossA keeps 0.25 after the NaN.
// BossB receives two infinities but warns once, so three bad writes make two warnings.
TEST_P(SaveStoreTest, NonFiniteFloatsAreNotSaved) {
    Store().SetFloat("BossA", 0.25f);
    LogCapture capture;
    Store().SetFloat("BossA", std::numeric_limits<float>::quiet_NaN());
    Store().SetFloat("BossB", std::numeric_limits<float>::infinity());
    Store().SetFloat("BossB", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);  // once per key
    EXPECT_TRUE(capture.Contains("\"BossA\""));
    EXPECT_TRUE(capture.Contains("\"BossB\""));
    Reopen();
    EXPECT_EQ(Store().GetFloat("BossA", 1.0f), 0.25f);
    EXPECT_FALSE(Store().HasKey("BossB"));
}

// One stored int, the limits to read it with and the results expected from GetIntAtLeast and
// GetIntInRange. Name doubles as the key, so it must be unique.
struct RangeCase {
    const char* Name;
    // When false nothing is written, and both reads must give the default without a warning.
    bool Stored;
    int32_t Value;
    int32_t Default;
    int32_t Minimum;
    int32_t Maximum;  // unused by the at-least reads
    int32_t AtLeast;
    int32_t InRange;
    // Stands for both reads together: two failed checks on one key still make a single warning.
    bool Logged;
};

// Limits are inclusive, and a value outside them gives the default, not the nearest limit. With 11
// stored, default 2 and range 0 to 10, the at-least read gives 11 and the range read gives 2, not
// 10.
TEST_P(SaveStoreTest, RangeCheckedReads) {
    const std::vector<RangeCase> cases = {
        {"base level in range", true, 3, 1, 1, 10, 3, 3, false},
        {"base level zero", true, 0, 1, 1, 10, 1, 1, true},
        {"negative count", true, -5, 0, 0, 10, 0, 0, true},
        {"lowest int", true, std::numeric_limits<int32_t>::min(), 0, 0, 10, 0, 0, true},
        {"index past the end", true, 11, 2, 0, 10, 11, 2, true},
        {"index at both ends", true, 10, 2, 0, 10, 10, 10, false},
        {"missing", false, 0, 1, 1, 10, 1, 1, false},
    };
    for (const RangeCase& c : cases) {
        if (c.Stored) {
            Store().SetInt(c.Name, c.Value);
        }
    }
    Reopen();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture capture;
        EXPECT_EQ(Store().GetIntAtLeast(c.Name, c.Default, c.Minimum), c.AtLeast);
        EXPECT_EQ(Store().GetIntInRange(c.Name, c.Default, c.Minimum, c.Maximum), c.InRange);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.Logged ? 1 : 0);
    }
}

// ---- write groups -----------------------------------------------------------------------------------
// What a killed process leaves of a group is checked in SaveCrashTests.cpp.

TEST_P(SaveStoreTest, AGroupReadsItsOwnWritesAndKeepsThemAllWhenItCloses) {
    // Written before the group opens, so that the delete inside it has a stored value to remove.
    Store().SetBool("BossKey", true);
    {
        // The group lasts as long as this object, so the braces decide when it closes.
        auto outer = Store().BeginWriteGroup();
        Store().SetInt("Current_Base_Level", 2);
        Store().DeleteKey("BossKey");
        {
            // Closes before the outer group does. Its writes must stay readable afterwards, and
            // the outer group must carry on.
            auto inner = Store().BeginWriteGroup();
            Store().SetBool("IS_PLAYER_IN_DUNGEON", false);
            Store().Settings().SetBool("Music", true);
        }
        // Still inside the outer group: reads have to see its pending writes and deletes, not the
        // state from before it opened.
        EXPECT_EQ(Store().GetInt("Current_Base_Level"), 2);
        EXPECT_FALSE(Store().HasKey("BossKey"));
        EXPECT_TRUE(Store().HasKey("IS_PLAYER_IN_DUNGEON"));
        EXPECT_TRUE(Store().Settings().GetBool("Music"));
    }
    // An ordinary write after the group. Finding it after Reopen shows that closing the group left
    // the store in its normal saving state.
    Store().SetInt("After", 1);
    Reopen();
    EXPECT_EQ(Store().GetInt("Current_Base_Level"), 2);
    EXPECT_FALSE(Store().HasKey("BossKey"));
    // The default is true, so a false result can only come from the stored value.
    EXPECT_FALSE(Store().GetBool("IS_PLAYER_IN_DUNGEON", true));
    EXPECT_TRUE(Store().Settings().GetBool("Music"));
    EXPECT_EQ(Store().GetInt("After"), 1);
}

}  // namespace
}  // namespace halvorn
