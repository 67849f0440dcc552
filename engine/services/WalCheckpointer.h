#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>

namespace halvorn {

// Folds the journal of an SQLite file in WAL mode into the file, on a thread and a connection of its own.
// Left to the connection that writes, every so many pages one write would also copy the journal over and
// sync the file, which takes milliseconds and on a slow disk whole seconds; here it costs the writer
// nothing, as a checkpoint that waits for no one runs beside writes. A checkpoint that fails only leaves
// the journal longer until the next one, or until the last connection closes and folds it in.
class WalCheckpointer {
public:
    // After every `everyWrites` calls of Written, one checkpoint.
    WalCheckpointer(std::filesystem::path file, size_t everyWrites);
    // A checkpoint that is running finishes first.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // A write was committed. Takes a lock for a counter; never waits for the disk.
    void Written();

private:
    void Run();

    const std::filesystem::path _file;
    const size_t _everyWrites;
    size_t _writes = 0;  // since the last request
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _due = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace halvorn
