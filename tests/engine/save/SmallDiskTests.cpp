#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/World.h"
#include "tests/engine/save/TempDirectory.h"

namespace halvorn {
namespace {

namespace fs = std::filesystem;

constexpr int SKIPPED = 77;
constexpr const char* DISK_SIZE = "size=64k";
constexpr float FRAME = 1.0f / 60.0f;

bool WriteFile(const std::string& file, const std::string& text) {
    const int descriptor = open(file.c_str(), O_WRONLY);
    if (descriptor < 0) {
        return false;
    }
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    return written;
}

// Becomes root of a user namespace of its own, with a mount namespace of its own, and mounts a small
// tmpfs over `folder`. Empty when it worked, else why not.
std::string MountSmallDisk(const fs::path& folder) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return std::string("this machine allows no user and mount namespace: ") + std::strerror(errno);
    }
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return std::string("the user namespace takes no id map: ") + std::strerror(errno);
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("halvorn-small-disk", folder.c_str(), "tmpfs", 0, DISK_SIZE) != 0) {
        return std::string("a tmpfs cannot be mounted in the namespace: ") + std::strerror(errno);
    }
    return {};
}

// Takes every free byte of the disk into one file, and gives them back.
class Filler {
public:
    explicit Filler(fs::path file) : _file(std::move(file)) {}

    void TakeAll() {
        std::ofstream out(_file, std::ios::binary | std::ios::app);
        const std::string block(512, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }
    void GiveBack(std::uintmax_t bytes) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(_file, error);
        fs::resize_file(_file, size > bytes ? size - bytes : 0, error);
    }
    void GiveBackAll() {
        std::error_code error;
        fs::remove(_file, error);
    }

private:
    fs::path _file;
};

// Collects a coin every frame into the save, as the player's wallet does, with a few more keys written
// at the same commit so that the journal grows as in play. While it grows the save, each frame adds a
// key, so that the file itself needs more room and folding the journal into it cannot make any.
class CoinCollector : public Component {
public:
    explicit CoinCollector(int& coins) : _coins(&coins) {}

    bool GrowsTheSave = false;

    void OnUpdate() override {
        SaveStore& save = GetWorld().Save();
        save.SetInt("Money", ++*_coins);
        for (int i = 0; i < 4; ++i) {
            save.SetInt("Area" + std::to_string((*_coins + i) % 40) + "_PAIDCOST", *_coins);
        }
        if (GrowsTheSave) {
            save.SetInt("Note" + std::to_string(*_coins) + std::string(200, '_'), *_coins);
        }
    }

private:
    int* _coins;
};

enum class Freed { AllThenPlay, AllThenQuit, ALittleThenPlay };

struct SmallDiskCase {
    const char* Name;
    Freed HowFreed;
};

// The game's frame loop over a store on the small disk: plays, fills the disk until saving is suspended,
// plays on, frees room, quits, and checks that the file holds every coin collected. Empty when all held,
// else what went wrong.
std::string PlayOnSmallDisk(const fs::path& folder, Freed howFreed) {
    LogCapture capture;
    Filler filler(folder / "filler");
    int coins = 0;
    bool suspendedAfterFreeing = false;
    {
        std::optional<World> world(std::in_place);
        world->SetSaveStore(SaveStore::OpenInDirectory(folder));
        if (world->Save().IsSavingSuspended()) {
            return "saving was suspended from the start";
        }
        CoinCollector& wallet = world->CreateObject("Wallet").AddComponent<CoinCollector>(coins);
        // Room the journal frees is taken again at once, until a frame ends with saving suspended.
        auto fillUntilSuspended = [&] {
            wallet.GrowsTheSave = true;
            for (int frame = 0; frame < 600 && !world->Save().IsSavingSuspended(); ++frame) {
                filler.TakeAll();
                world->Tick(FRAME);
            }
            wallet.GrowsTheSave = false;
            return world->Save().IsSavingSuspended();
        };
        world->Advance(1.0f, FRAME);
        if (!fillUntilSuspended()) {
            return "the full disk never suspended saving";
        }
        for (int frame = 0; frame < 60; ++frame) {
            filler.TakeAll();
            world->Tick(FRAME);
        }
        if (!fillUntilSuspended()) {
            return "the full disk never suspended saving again";
        }
        switch (howFreed) {
            case Freed::AllThenPlay:
                filler.GiveBackAll();
                world->Tick(FRAME);
                suspendedAfterFreeing = world->Save().IsSavingSuspended();
                world->Advance(1.0f, FRAME);
                break;
            case Freed::AllThenQuit:
                filler.GiveBackAll();
                break;
            case Freed::ALittleThenPlay:
                filler.GiveBack(16 * 1024);
                for (int frame = 0; frame < 300; ++frame) {
                    world->Tick(FRAME);
                    suspendedAfterFreeing = suspendedAfterFreeing || world->Save().IsSavingSuspended();
                }
                break;
        }
        world->NotifyApplicationQuit();
    }
    filler.GiveBackAll();
    std::string problems;
    if (suspendedAfterFreeing) {
        problems += "saving was suspended after room was freed; ";
    }
    const int saved = SaveStore::OpenInDirectory(folder)->GetInt("Money", -1);
    if (saved != coins) {
        problems += "the file holds " + std::to_string(saved) + " coins of the " + std::to_string(coins) +
                    " collected; ";
    }
    // The quit's own writes make the attempt, or else closing the store does; either says so.
    if (howFreed == Freed::AllThenQuit && !capture.Contains("saving resumed: save store") &&
        !capture.Contains("saving at close: save store")) {
        problems += "no log line says the run's progress reached the file at quit; ";
    }
    if (!problems.empty()) {
        for (const LogEntry& entry : capture.Entries()) {
            problems += "\n  log: " + entry.Message;
        }
    }
    return problems;
}

// The outcome of `play` run in a child process of its own, which may mount: an exit code and its text.
struct ChildOutcome {
    int ExitCode = -1;
    std::string Text;
};

ChildOutcome RunOnSmallDisk(const fs::path& folder, const std::function<std::string()>& play) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {-1, "no pipe"};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string text = MountSmallDisk(folder);
        int code = SKIPPED;
        if (text.empty()) {
            text = play();
            code = text.empty() ? 0 : 1;
        }
        [[maybe_unused]] const ssize_t sent = write(channel[1], text.data(), text.size());
        _exit(code);
    }
    close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        outcome.Text.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        outcome.ExitCode = WEXITSTATUS(status);
    }
    return outcome;
}

TEST(SaveSmallDiskTest, EveryCoinReachesTheFileOnceRoomIsFreed) {
    const SmallDiskCase cases[] = {
        {"all room freed, then a second of play", Freed::AllThenPlay},
        {"all room freed, then an immediate quit", Freed::AllThenQuit},
        {"a quarter of the disk freed, then five seconds of play", Freed::ALittleThenPlay},
    };
    for (const SmallDiskCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TempDirectory directory;
        const ChildOutcome outcome = RunOnSmallDisk(
            directory.Path(), [&] { return PlayOnSmallDisk(directory.Path(), test.HowFreed); });
        if (outcome.ExitCode == SKIPPED) {
            GTEST_SKIP() << outcome.Text;
        }
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Text;
    }
}

}  // namespace
}  // namespace halvorn
