/*
 * Kills processes in the middle of saving and checks what a fresh SaveStore finds in the file
 * afterwards. RunAndKill forks a child that opens its own store, writes, and reports each finished
 * step through a pipe; the parent kills it, collects the reports and reopens the file. What was
 * reported must be there, and a write group must be there whole or not at all. The store has to be
 * opened inside the child, because an SQLite connection must not be carried across a fork.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

namespace fs = std::filesystem;

// Tells the parent that a call has returned. write(2) on a pipe: nothing is buffered in the child, so
// what was sent before the kill is what the parent reads.
void Report(int pipe, int32_t number) {
    // Four bytes are far below the size up to which pipe writes are atomic, so the parent never
    // reads half a number.
    const ssize_t written = write(pipe, &number, sizeof number);
    (void)written;
}

// Runs `child` in a forked process, kills it with SIGKILL after `delay` (or, with `waitForReport`, once it
// has reported one number) and returns every number it reported.
std::vector<int32_t> RunAndKill(const std::function<void(int)>& child, std::chrono::microseconds delay,
                                bool waitForReport = false) {
    int ends[2];
    // The failure is recorded and an empty list returned, which callers see as a child that
    // reported nothing.
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Log::SetSilenced(true);
        child(ends[1]);
        // Leaves without running the exit handlers and static destructors copied from the parent,
        // which belong to the test runner.
        _exit(0);
    }
    // The parent has to give up its own writing end, or the last read loop would wait forever for
    // an end of file.
    close(ends[1]);
    std::vector<int32_t> reported;
    int32_t number = 0;
    // Blocks until the first report. If the child dies before reporting, the read returns 0 and
    // the delay branch is taken instead.
    if (waitForReport && read(ends[0], &number, sizeof number) == sizeof number) {
        reported.push_back(number);
    } else {
        std::this_thread::sleep_for(delay);
    }
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the caller
    // reopens the database.
    waitpid(pid, &status, 0);
    // A child that returned or crashed by itself would show another status, and the run would then
    // say nothing about kills.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
    // A pipe keeps its content after the writer has died, so reports sent before the kill are
    // still here, in order, until the read meets the end.
    while (read(ends[0], &number, sizeof number) == sizeof number) {
        reported.push_back(number);
    }
    close(ends[0]);
    return reported;
}

std::string Key(int32_t i) {
    return "k" + std::to_string(i);
}

// Group 3, member 5 gives "g3_5".
std::string GroupKey(int32_t group, int member) {
    return "g" + std::to_string(group) + "_" + std::to_string(member);
}

// Both sync modes, though only a power cut tells them apart: a kill must never cost a returned write.
class SaveKillTest : public testing::TestWithParam<SaveSync> {};

INSTANTIATE_TEST_SUITE_P(, SaveKillTest, testing::Values(SaveSync::Normal, SaveSync::Full),
                         [](const testing::TestParamInfo<SaveSync>& sync) {
                             return sync.param == SaveSync::Normal ? "NormalSync" : "FullSync";
                         });

TEST_P(SaveKillTest, EveryWriteThatReturnedSurvivesAKillAtAnyMoment) {
    SaveStoreOptions options;
    options.Sync = GetParam();
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    // A new seed for each run tries new moments over time; the trace prints it with any failure.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // From before the child has opened the store to well into its writing. A busy machine may take longer
    // than that to open the store, so after a round without a write the window grows.
    int maxDelayMicroseconds = 20000;

    int32_t next = 0;  // every key below this was reported written
    int64_t written = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t first = next;
        const std::vector<int32_t> reported = RunAndKill(
            [&](int pipe) {
                auto store = SaveStore::Open(file, options);
                for (int32_t i = first;; ++i) {
                    // The report follows the call, so a number in the pipe proves that its write
                    // had returned, while a write cut short goes unreported.
                    store->SetInt(Key(i), i);
                    Report(pipe, i);
                }
            },
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMicroseconds)(random)));
        // Doubles the window from 20 ms, up to at most 2 s.
        if (reported.empty()) maxDelayMicroseconds = std::min(maxDelayMicroseconds * 2, 2'000'000);
        for (size_t i = 0; i < reported.size(); ++i) {
            // The reports must run on from `first` without gaps, or `last` below would not stand
            // for all the keys before it.
            ASSERT_EQ(reported[i], first + static_cast<int32_t>(i));
        }
        // With first = 10 and reports 10, 11, 12 this is 12. With no reports it is 9, so the keys
        // of earlier rounds are still checked.
        const int32_t last = reported.empty() ? first - 1 : reported.back();
        written += static_cast<int64_t>(reported.size());

        LogCapture capture;
        auto store = SaveStore::Open(file);
        // Opening after a kill must be uneventful: nothing logged, not even a warning.
        ASSERT_TRUE(capture.Entries().empty()) << capture.Entries()[0].Message;
        ASSERT_FALSE(store->IsSavingSuspended());
        // Goes back to key 0 each round, so a later kill that damaged older data is noticed too.
        for (int32_t i = 0; i <= last; ++i) {
            ASSERT_EQ(store->GetInt(Key(i), -1), i) << "key " << i;
        }
        // The write in flight at the kill may have landed or not; nothing after it was made.
        EXPECT_FALSE(store->HasKey(Key(last + 2)));
        // The key at last + 1 may already be in the file from the write in flight; the next round
        // writes it again with the same value.
        next = last + 1;
    }
    // Kills that all landed before the first write would prove nothing.
    EXPECT_GT(written, 100);
}

TEST(SaveCrashTest, AKillInsideAWriteGroupLeavesTheStateFromBeforeIt) {
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    // Large enough that SQLite has to put part of the group in the journal before the group closes.
    constexpr int32_t GROUP_KEYS = 60000;
    // Makes the keys long: 60000 of them hold over 4.8 MB of text.
    const std::string padding(80, 'p');
    const std::vector<int32_t> reported = RunAndKill(
        [&](int pipe) {
            auto store = SaveStore::Open(file);
            // Written outside any group, so these two are durable at once and form the state that
            // must come back.
            store->SetInt("Current_Base_Level", 5);
            store->SetBool("BossKey", true);
            // Never closed: the child stays in the loop below until the kill, so no destructor
            // gets to run.
            auto group = store->BeginWriteGroup();
            store->SetInt("Current_Base_Level", 6);
            store->DeleteKey("BossKey");
            for (int32_t i = 0; i < GROUP_KEYS; ++i) {
                store->SetInt(padding + Key(i), i);
            }
            Report(pipe, 1);
            // pause returns after a handled signal, hence the loop.
            for (;;) {
                pause();
            }
        },
        std::chrono::seconds(0), true);
    ASSERT_EQ(reported.size(), 1u);
    // Shows that part of the open group did reach SQLite's write-ahead log, so there is something
    // to discard. Must be read before the store is reopened, as SQLite may fold the log into the
    // database and remove it.
    EXPECT_GT(fs::file_size(fs::path(file.string() + "-wal")), 1000000u);

    LogCapture capture;
    auto store = SaveStore::Open(file);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(store->GetInt("Current_Base_Level"), 5);
    EXPECT_TRUE(store->GetBool("BossKey"));
    EXPECT_FALSE(store->HasKey(padding + Key(0)));
    EXPECT_FALSE(store->HasKey(padding + Key(GROUP_KEYS - 1)));
}

// One way to use write groups up to the kill, with the keys expected in the file afterwards. Each
// script starts from a store that holds only "Before" = 1.
struct GroupScript {
    const char* Name;
    // Runs in the child; `killHere` tells the parent and waits for the kill.
    std::function<void(SaveStore&, const std::function<void()>& killHere)> Run;
    std::vector<std::string> Present;  // each holds 1
    std::vector<std::string> Absent;
};

TEST(SaveCrashTest, AGroupIsInTheFileOnlyOnceItsOutermostScopeHasClosed) {
    const std::vector<GroupScript> scripts = {
        {"killed after the inner group closed",
         [](SaveStore& s, const std::function<void()>& killHere) {
             auto outer = s.BeginWriteGroup();
             s.SetInt("Outer", 1);
             s.DeleteKey("Before");
             {
                 auto inner = s.BeginWriteGroup();
                 s.SetInt("Inner", 1);
                 // The settings go through a different object but must wait for the same outer
                 // group.
                 s.Settings().SetInt("Setting", 1);
             }
             killHere();
         },
         {"Before"},
         {"Outer", "Inner", "Setting"}},
        {"killed after the outer group closed",
         [](SaveStore& s, const std::function<void()>& killHere) {
             {
                 auto outer = s.BeginWriteGroup();
                 s.SetInt("Outer", 1);
                 s.DeleteKey("Before");
                 // Declared after `outer` and so destroyed before it; the group is written once
                 // both have gone.
                 auto inner = s.BeginWriteGroup();
                 s.SetInt("Inner", 1);
             }
             killHere();
         },
         {"Outer", "Inner"},
         {"Before"}},
        {"killed after End, with the scope still open",
         [](SaveStore& s, const std::function<void()>& killHere) {
             auto group = s.BeginWriteGroup();
             s.SetInt("Outer", 1);
             // Ends the group ahead of its scope, so what came before must be durable although
             // `group` itself still exists at the kill.
             group.End();
             s.SetInt("Inner", 1);  // outside any group now: durable at once
             killHere();
         },
         {"Before", "Outer", "Inner"},
         {}},
        {"killed after a moved-from group ended",
         [](SaveStore& s, const std::function<void()>& killHere) {
             auto group = s.BeginWriteGroup();
             s.SetInt("Outer", 1);
             SaveStore::WriteGroup moved(std::move(group));
             group.End();  // closes nothing: the group lives on in `moved`
             // Still part of the group held by `moved`, which is open at the kill, so this write
             // is lost along with "Outer".
             s.SetInt("Inner", 1);
             killHere();
         },
         {"Before"},
         {"Outer", "Inner"}},
        {"killed in a group while saving is off",
         [](SaveStore& s, const std::function<void()>& killHere) {
             {
                 auto group = s.BeginWriteGroup();
                 // Changes made while saving is off are dropped for good, not held back: "Before"
                 // survives its deletion and "Outer" never appears, though the group itself closes
                 // normally.
                 s.SetCanSave(false);
                 s.SetInt("Outer", 1);
                 s.DeleteKey("Before");
                 s.SetCanSave(true);
                 s.SetInt("Inner", 1);
             }
             killHere();
         },
         {"Inner"},
         {"Outer", "Before"}},
    };
    for (const GroupScript& script : scripts) {
        SCOPED_TRACE(script.Name);
        TempDirectory directory;
        const fs::path file = directory / "save.db";
        // The temporary store is destroyed at the end of this statement, so no connection is open
        // when the child is forked.
        SaveStore::Open(file)->SetInt("Before", 1);
        const std::vector<int32_t> reported = RunAndKill(
            [&](int pipe) {
                auto store = SaveStore::Open(file);
                script.Run(*store, [pipe] {
                    Report(pipe, 1);
                    for (;;) {
                        pause();
                    }
                });
            },
            std::chrono::seconds(0), true);
        // Without the report the script was not known to have reached its kill point, and the
        // checks below would mean nothing.
        ASSERT_EQ(reported.size(), 1u);
        auto store = SaveStore::Open(file);
        for (const std::string& key : script.Present) {
            EXPECT_EQ(store->GetInt(key), 1) << key;
        }
        for (const std::string& key : script.Absent) {
            // Looks in both places, since "Setting" was written through Settings() and would not
            // have to show up among the ordinary keys.
            EXPECT_FALSE(store->HasKey(key) || store->Settings().HasKey(key)) << key;
        }
    }
}

TEST(SaveCrashTest, AGroupKilledAtAnyMomentIsThereWholeOrNotAtAll) {
    TempDirectory directory;
    const fs::path file = directory / "save.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int maxDelayMicroseconds = 20000;  // grows after a round without a write, as above
    constexpr int MEMBERS = 8;

    int32_t next = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t first = next;
        const std::vector<int32_t> reported = RunAndKill(
            [&](int pipe) {
                auto store = SaveStore::Open(file);
                for (int32_t g = first;; ++g) {
                    {
                        // The inner braces close the group before Report runs, so a reported
                        // number stands for a closed group.
                        auto group = store->BeginWriteGroup();
                        for (int m = 0; m < MEMBERS; ++m) {
                            store->SetInt(GroupKey(g, m), g);
                        }
                    }
                    Report(pipe, g);
                }
            },
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMicroseconds)(random)));
        if (reported.empty()) maxDelayMicroseconds = std::min(maxDelayMicroseconds * 2, 2'000'000);
        const int32_t last = reported.empty() ? first - 1 : reported.back();

        auto store = SaveStore::Open(file);
        // Goes one past the last reported group, to the one that may have been in flight at the
        // kill.
        for (int32_t g = 0; g <= last + 1; ++g) {
            int present = 0;
            for (int m = 0; m < MEMBERS; ++m) {
                // Group numbers start at 0, so the fallback of -1 can't be mistaken for a stored
                // value.
                present += store->GetInt(GroupKey(g, m), -1) == g ? 1 : 0;
            }
            if (g <= last) {
                ASSERT_EQ(present, MEMBERS) << "group " << g << " had closed";
            } else {
                // The kill may fall between the closing of the group and its report, so all 8
                // members are as acceptable as none; 1 to 7 would be a torn group.
                ASSERT_TRUE(present == 0 || present == MEMBERS)
                    << "group " << g << " is " << present << " of " << MEMBERS;
            }
        }
        // If the unreported group did land, the next round writes it again with the same values.
        next = last + 1;
    }
}

}  // namespace
}  // namespace halvorn
