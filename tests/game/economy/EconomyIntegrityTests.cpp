#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/save/SaveStore.h"
#include "game/economy/resources/InventoryElement.h"
#include "tests/engine/save/TempDirectory.h"
#include "tests/game/economy/EconomyYard.h"

namespace halvorn::testing {
namespace {

constexpr int KILLS = 30;
constexpr int32_t TURRET_1_PRICE = 50;
constexpr int32_t TURRET_2_PRICE = 100;

// What the game told the journal, and when. A child writes "R" when its yard is loaded, "C <amount>" the
// moment money is credited to the wallet (inside the frame, so before that frame's saves are committed),
// and "E" after every frame (after its commit). Credits before a run's last "E" are on disk for sure;
// those after it were in flight when the child died.
class Journal {
public:
    explicit Journal(const std::filesystem::path& file) : _file(file) {}

    int64_t Credited = 0;
    int64_t CreditedForSure = 0;
    int Runs = 0;
    int FramesThisRun = 0;

    // Reads whatever complete lines were added since the last look.
    void Poll() {
        if (!_in.is_open()) _in.open(_file);
        if (!_in.is_open()) return;
        _in.clear();
        std::string line;
        while (std::getline(_in, line)) {
            if (_in.eof()) {  // a line still being written: read it again next time
                _in.clear();
                _in.seekg(-static_cast<std::streamoff>(line.size()), std::ios::cur);
                return;
            }
            Take(line);
        }
    }

private:
    void Take(const std::string& line) {
        if (line == "R") {
            ++Runs;
            FramesThisRun = 0;
            _sinceLastFrame = 0;
        } else if (line == "E") {
            ++FramesThisRun;
            CreditedForSure += _sinceLastFrame;
            _sinceLastFrame = 0;
        } else if (line.size() > 2 && line[0] == 'C') {
            const int64_t amount = std::stoll(line.substr(2));
            Credited += amount;
            _sinceLastFrame += amount;
        }
    }

    std::filesystem::path _file;
    std::ifstream _in;
    int64_t _sinceLastFrame = 0;
};

void Append(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

// The child: plays the yard from where the save left it, until it is killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& saveDirectory,
                                  const std::filesystem::path& journal) {
    const int fd = open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) _exit(2);
    EconomyYard yard(saveDirectory);
    if (!yard.Report().Empty()) _exit(4);
    InventoryElement& wallet = yard.Wallet();
    int32_t last = wallet.CountInInventory();
    wallet.OnCountChangedIndependentFromCooldown.Subscribe([&] {
        const int32_t now = wallet.CountInInventory();
        if (now > last) Append(fd, "C " + std::to_string(now - last));
        last = now;
    });
    yard.AfterFrame = [fd] { Append(fd, "E"); };
    Append(fd, "R");
    for (;;) yard.PlayRound();
}

// Money that the save holds: in the wallet, paid into the areas, spent on the speed upgrade.
int64_t MoneyOnDisk(const std::filesystem::path& saveDirectory, bool& anyAreaUnlocked) {
    auto store = SaveStore::OpenInDirectory(saveDirectory);
    int64_t total = store->GetInt("PlayerInventory_Money");
    const int32_t paid1 = store->GetInt("Yard_Turret1_PAIDCOST");
    const int32_t paid2 = store->GetInt("Yard_Turret2_PAIDCOST");
    EXPECT_LE(paid1, TURRET_1_PRICE);
    EXPECT_LE(paid2, TURRET_2_PRICE);
    EXPECT_EQ(store->GetBool("Yard_Turret1"), paid1 == TURRET_1_PRICE);
    EXPECT_EQ(store->GetBool("Yard_Turret2"), paid2 == TURRET_2_PRICE);
    anyAreaUnlocked = anyAreaUnlocked || store->GetBool("Yard_Turret1");
    total += paid1 + paid2;
    const int32_t level = store->GetInt("PlayerMoveSpeed_Level", 1);
    for (int32_t bought = 1; bought < level; ++bought) total += 20 + 10 * (bought - 1);
    return total;
}

TEST(EconomyIntegrityTest, KillingTheGameAtAnyMomentNeitherMakesNorLosesMoney) {
    TempDirectory folder;
    const std::filesystem::path save = folder / "save";
    const std::filesystem::path journalFile = folder / "journal";
    Journal journal(journalFile);
    std::mt19937 random(20261230);
    // Counted in frames of play, so that a slow machine (or the sanitizers) plays as far as a fast one;
    // the signal itself lands wherever the child happens to be in its frame.
    std::uniform_int_distribution<int> killAfterFrames(50, 2500);
    bool anyAreaUnlocked = false;

    for (int kill = 0; kill < KILLS; ++kill) {
        const int runsBefore = journal.Runs;
        const int frames = killAfterFrames(random);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(save, journalFile);

        const auto started = std::chrono::steady_clock::now();
        for (journal.Poll(); journal.Runs == runsBefore || journal.FramesThisRun < frames; journal.Poll()) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game stopped by itself, status " << status;
            ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended on its own before the kill";

        journal.Poll();
        const int64_t onDisk = MoneyOnDisk(save, anyAreaUnlocked);
        ASSERT_LE(onDisk, journal.Credited) << "money was made at kill " << kill;
        ASSERT_GE(onDisk, journal.CreditedForSure) << "money was lost at kill " << kill;
    }
    EXPECT_EQ(journal.Runs, KILLS);
    EXPECT_GT(journal.Credited, 0) << "no money was ever collected: the run proves nothing";
    EXPECT_TRUE(anyAreaUnlocked) << "no area was ever bought: the run proves nothing";
}

}  // namespace
}  // namespace halvorn::testing
