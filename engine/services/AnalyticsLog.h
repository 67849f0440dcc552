#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsSink.h"

namespace halvorn {

class AnalyticsLogDatabase;
class LogStatement;
class WalCheckpointer;

struct AnalyticsLogOptions {
    // The time written with each report; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> Clock;
};

// The desktop's analytics: every report is a row of an SQLite file in the save folder, with its time, the
// session (a new random id each time a log is opened, that is each start) and its sequence number in the
// session, so that whoever reads the rows, the dump or a collector, can put them in order and tell a
// repeat from a new report. It is also the uploader's durable queue: a row stays unsent until a
// collector has taken it.
//
// Main thread only, and cheap there: a report is one prepared insert, which returns once the row is in the
// journal (it then survives the game being killed); folding the journal into the file is left to a thread
// of its own (WalCheckpointer).
//
// A file that is not an event log is moved aside to "<file>.corrupt-<UTC time>" and a fresh log started;
// a log that cannot be opened or written costs an error line, and reports are dropped (and counted in the
// log line when writing works again) rather than stopping the game.
class AnalyticsLog final : public AnalyticsSink {
public:
    static constexpr std::string_view FILE_NAME = "analytics.db";
    static std::filesystem::path FileIn(const std::filesystem::path& saveDirectory) {
        return saveDirectory / FILE_NAME;
    }

    // Never fails; see the class comment. Creates the file's folder when it is missing.
    static std::unique_ptr<AnalyticsLog> Open(const std::filesystem::path& file,
                                              AnalyticsLogOptions options = {});
    ~AnalyticsLog() override;
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void Report(AnalyticsEvent event) override;

    // Called after every row that reached the file: how an uploader hears that there is work.
    void SetOnAppended(std::function<void()> onAppended) { _onAppended = std::move(onAppended); }

    bool IsOpen() const { return _database != nullptr; }
    const std::string& SessionId() const { return _session; }
    const std::filesystem::path& Path() const { return _path; }

private:
    AnalyticsLog(std::filesystem::path path, AnalyticsLogOptions options);
    void OpenFile();

    std::filesystem::path _path;
    AnalyticsLogOptions _options;
    std::unique_ptr<AnalyticsLogDatabase> _database;
    std::unique_ptr<LogStatement> _insert;
    std::unique_ptr<WalCheckpointer> _checkpointer;
    std::string _session;
    int64_t _nextSequence = 1;
    int64_t _lost = 0;
    std::chrono::steady_clock::time_point _busyDeadline;  // reports dropped since writing last worked
    std::function<void()> _onAppended;
};

}  // namespace halvorn
