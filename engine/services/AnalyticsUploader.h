#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/services/HttpAddress.h"

namespace httplib {
class ClientImpl;
}

namespace halvorn {

struct AnalyticsUploadOptions {
    size_t BatchSize = 50;
    // The most events taken from the log into memory at a time.
    size_t QueueCapacity = 500;
    // After a failed batch the worker waits FirstRetry, then twice as long after each further failure, up
    // to LongestRetry.
    std::chrono::milliseconds FirstRetry{1000};
    std::chrono::milliseconds LongestRetry{5 * 60 * 1000};
    std::chrono::milliseconds ConnectTimeout{2000};
    // The longest wait for the next bytes of the collector's answer.
    std::chrono::milliseconds ReadTimeout{10000};
};

// Sends the event log (AnalyticsLog) to a collector: batches of events as {"events": [...]} in a POST,
// each event as the log's JSON (ToJson) with its session and sequence, so the collector can tell a repeat.
//
// The log is the queue. A worker thread reads what is unsent into a bounded queue in memory, posts it in
// batches and marks a batch sent only after a 2xx answer; a batch that fails is posted again after a
// growing pause, so nothing is lost while the collector is down, and what is still unsent when the game
// stops goes at the next start. A batch that got its 2xx is never posted again: it leaves the queue, and
// rows once queued are not read again in this run even if marking them failed. (A collector that took a
// batch whose answer never arrived gets it again; session and sequence tell it so.)
//
// The main thread only appends rows to the log and calls Notify, which takes a lock for a flag; it never
// waits for the network or the worker's reads. The development log is single-threaded, so what the worker
// has to say waits until the main thread calls WriteNotes.
class AnalyticsUploader {
public:
    // Starts the worker for the log at `logFile`. A bad address is an error saying what is wrong with it
    // (the address shown without its query); nothing is started then.
    static Result<std::unique_ptr<AnalyticsUploader>> Start(const std::filesystem::path& logFile,
                                                            std::string_view url,
                                                            AnalyticsUploadOptions options = {});
    // Stops the worker; a request in flight is cut off and its batch stays unsent.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // Rows were appended to the log.
    void Notify();
    // Writes the worker's notes (the collector failing, working again) to the development log.
    void WriteNotes();

private:
    AnalyticsUploader(std::filesystem::path logFile, HttpAddress address, std::string printable,
                      AnalyticsUploadOptions options);

    void Run();
    void Upload();
    void Note(LogLevel level, std::string message);
    // Waits for `pause`, or until stopping; whether the worker goes on.
    bool Pause(std::chrono::milliseconds pause);
    bool WaitForRows();
    std::chrono::milliseconds RetryAfter(int failures) const;

    const std::filesystem::path _logFile;
    const HttpAddress _address;
    const std::string _printable;
    const AnalyticsUploadOptions _options;

    std::mutex _mutex;
    std::condition_variable _wake;
    bool _appended = true;  // the log may hold unsent rows from earlier runs
    bool _stopping = false;
    httplib::ClientImpl* _client = nullptr;  // while the worker has one, so that stopping can cut it off
    std::vector<std::pair<LogLevel, std::string>> _notes;
    std::thread _worker;
};

}  // namespace halvorn
