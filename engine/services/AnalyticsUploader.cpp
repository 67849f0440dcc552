/*
 * Runs a worker thread that takes unsent rows from the event log into a deque, posts them in
 * batches over HTTP and marks the accepted ones. Start checks the address before any thread
 * exists; Run is the thread's outer guard and Upload its loop. The log connection and the queue
 * belong to the worker alone, while the flags, the notes and the client pointer are shared under
 * _mutex. _wake cuts the worker's waits short.
 */
#include "engine/services/AnalyticsUploader.h"

#include <httplib.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/services/AnalyticsLogReader.h"

namespace halvorn {

namespace {

// The events are already JSON objects, so they are only joined with commas. `count` must not
// exceed the queue's size.
std::string Body(const std::deque<LoggedEvent>& queue, size_t count) {
    std::string body = "{\"events\":[";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) body += ',';
        body += ToJson(queue[i], false);
    }
    body += "]}";
    return body;
}

}  // namespace

Result<std::unique_ptr<AnalyticsUploader>> AnalyticsUploader::Start(const std::filesystem::path& logFile,
                                                                    std::string_view url,
                                                                    AnalyticsUploadOptions options) {
    using Started = Result<std::unique_ptr<AnalyticsUploader>>;
    const std::string printable = HttpAddress::Printable(url);
    Result<HttpAddress> address = HttpAddress::Parse(url);
    if (!address) return Started::Error("analytics upload address '" + printable + "': " + address.error());
    // A batch of 0 would never shrink the queue, and a queue smaller than a batch could never fill
    // one: BatchSize 80 with QueueCapacity 50 gives a capacity of 80. Upload relies on this to
    // have room whenever it reads.
    options.BatchSize = std::max<size_t>(options.BatchSize, 1);
    options.QueueCapacity = std::max(options.QueueCapacity, options.BatchSize);
    std::unique_ptr<AnalyticsUploader> uploader(
        new AnalyticsUploader(logFile, std::move(address).value(), printable, options));
    try {
        // Started after construction, so the worker sees a complete object. The raw pointer
        // survives moves of the unique_ptr and stays valid until the destructor has joined the
        // thread.
        uploader->_worker = std::thread([raw = uploader.get()] { raw->Run(); });
    } catch (const std::system_error& error) {
        return Started::Error(std::string("analytics upload cannot start its worker: ") + error.what());
    }
    return Started::Ok(std::move(uploader));
}

AnalyticsUploader::AnalyticsUploader(std::filesystem::path logFile, HttpAddress address,
                                     std::string printable, AnalyticsUploadOptions options)
    : _logFile(std::move(logFile)),
      _address(std::move(address)),
      _printable(std::move(printable)),
      _options(options) {}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // The lock keeps the worker from destroying the client while stop() is being called on it,
        // since the worker must take the same lock to clear the pointer first.
        std::lock_guard lock(_mutex);
        _stopping = true;
        if (_client != nullptr) _client->stop();
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    // After the join no more notes can arrive, so this writes the last of them.
    WriteNotes();
}

void AnalyticsUploader::Notify() {
    {
        std::lock_guard lock(_mutex);
        // The flag outlasts the wake-up, so a call made while the worker is busy posting is still
        // seen when it next reads or waits.
        _appended = true;
    }
    _wake.notify_one();
}

void AnalyticsUploader::WriteNotes() {
    std::vector<std::pair<LogLevel, std::string>> notes;
    {
        std::lock_guard lock(_mutex);
        // Taken out under the lock and written after it, so that slow logging does not hold up the
        // worker.
        notes.swap(_notes);
    }
    for (const auto& [level, message] : notes) Log::Write(level, message);
}

void AnalyticsUploader::Note(LogLevel level, std::string message) {
    std::lock_guard lock(_mutex);
    _notes.emplace_back(level, std::move(message));
}

bool AnalyticsUploader::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate, which is true when stopping. Notify wakes this wait too but
    // does not satisfy it, so new rows never shorten a retry pause.
    return !_wake.wait_for(lock, pause, [this] { return _stopping; });
}

bool AnalyticsUploader::WaitForRows() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _stopping || _appended; });
    return !_stopping;
}

std::chrono::milliseconds AnalyticsUploader::RetryAfter(int failures) const {
    std::chrono::milliseconds pause = _options.FirstRetry;
    // With the default options the pauses are 1, 2, 4 and so on up to 256 seconds, then 300: the
    // tenth failure doubles 256 to 512, which is cut to the limit. Doubling ends at the limit, so
    // a long outage cannot overflow the value.
    for (int i = 1; i < failures && pause < _options.LongestRetry; ++i) pause *= 2;
    return std::min(pause, _options.LongestRetry);
}

void AnalyticsUploader::Run() {
    // Nothing may leave a worker thread: that would end the game.
    try {
        Upload();
    } catch (const std::exception& error) {
        Note(LogLevel::Error, "Analytics upload to " + _printable + " stopped: " + error.what());
    } catch (...) {
        Note(LogLevel::Error, "Analytics upload to " + _printable + " stopped by an unknown failure");
    }
}

void AnalyticsUploader::Upload() {
    // Opened on the worker because a connection belongs to one thread. A log that cannot be opened
    // therefore shows up as a note, not as an error from Start.
    Result<std::unique_ptr<AnalyticsLogReader>> opened = AnalyticsLogReader::Open(_logFile, true);
    if (!opened) {
        Note(LogLevel::Error, opened.error() + "; nothing is uploaded in this run");
        return;
    }
    AnalyticsLogReader& log = *opened.value();

    std::unique_ptr<httplib::ClientImpl> client = MakeHttpClient(_address);
    client->set_connection_timeout(_options.ConnectTimeout);
    client->set_read_timeout(_options.ReadTimeout);
    client->set_write_timeout(_options.ReadTimeout);
    client->set_keep_alive(true);
    // A redirect thus counts as a failed batch, like other answers outside 200 to 299.
    client->set_follow_location(false);
    {
        std::lock_guard lock(_mutex);
        // Checked under the same lock that publishes the client: a destructor that ran earlier
        // found no client to stop, so the worker has to leave by itself.
        if (_stopping) return;
        _client = client.get();
    }
    // Forgotten before the client goes, however the loop ends, so that stopping never reaches a dead one.
    struct Forget {
        AnalyticsUploader& Uploader;
        // Runs before the client's destructor because `forget` is declared after `client`.
        ~Forget() {
            std::lock_guard lock(Uploader._mutex);
            Uploader._client = nullptr;
        }
    } forget{*this};

    std::deque<LoggedEvent> queue;
    // Reading goes on from the last id queued, not from the sent marks; rows still waiting in the
    // queue are unsent in the log and would otherwise be read twice.
    int64_t lastQueued = 0;
    int failures = 0;
    while (true) {
        // Refilled only when less than a batch is left: by default, 500 rows serve ten posts
        // before the next read. A short batch that failed may therefore be larger when it is
        // retried.
        if (queue.size() < _options.BatchSize) {
            {
                std::lock_guard lock(_mutex);
                if (_stopping) break;
                // Cleared before the read. A row appended during the read sets it again, so
                // WaitForRows returns at once; clearing it afterwards could lose that notice.
                _appended = false;
            }
            Result<std::vector<LoggedEvent>> rows =
                log.Read(lastQueued, _options.QueueCapacity - queue.size(), true);
            if (!rows) {
                Note(LogLevel::Error, rows.error() + "; analytics upload stopped");
                break;
            }
            for (LoggedEvent& row : rows.value()) queue.push_back(std::move(row));
            if (!queue.empty()) lastQueued = queue.back().Id;
        }
        if (queue.empty()) {
            if (!WaitForRows()) break;
            continue;
        }

        const size_t count = std::min(queue.size(), _options.BatchSize);
        const httplib::Result answer = client->Post(_address.Target, Body(queue, count), "application/json");
        if (answer && answer->status >= 200 && answer->status < 300) {
            // The queue is in id order, so its first and `count`-th events bound the batch.
            if (Status marked = log.MarkSent(queue.front().Id, queue[count - 1].Id); !marked) {
                Note(LogLevel::Warning, marked.error() +
                                            "; the collector has them, so they are not sent again "
                                            "in this run");
            }
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
            if (failures > 0) Note(LogLevel::Info, "Analytics upload to " + _printable + " works again");
            failures = 0;
            continue;
        }
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;  // the request was cut off, not refused
        }
        const std::chrono::milliseconds pause = RetryAfter(++failures);
        // Only the first failure in a row is noted, so a long outage gives one warning and not one
        // for each retry.
        if (failures == 1) {
            const std::string why = answer ? "the collector answered HTTP " + FormatInt(answer->status)
                                           : httplib::to_string(answer.error());
            Note(LogLevel::Warning, "Analytics upload to " + _printable + " failed (" + why +
                                        "); the events stay in the log and are sent again later");
        }
        if (!Pause(pause)) break;
    }
}

}  // namespace halvorn
