#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvorn {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    std::string Context;  // the name of the scene object the entry is about; may be empty
};

// The development log: where skipped references and unexpected states are reported. It is for
// developers only and never shown to players. Single-threaded, like the rest of the game.
class Log {
public:
    // "[warning] message (context)" on stderr, or into the innermost live LogCapture.
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});
    static void Info(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Info, message, context);
    }
    static void Warning(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Warning, message, context);
    }
    static void Error(std::string_view message, std::string_view context = {}) {
        Write(LogLevel::Error, message, context);
    }

    // The line as written to stderr, without the line break.
    static std::string FormatLine(LogLevel level, std::string_view message, std::string_view context = {});

    // Silencing only stops the stderr output (benchmarks, automated play); captures still record.
    static void SetSilenced(bool silenced);
    static bool IsSilenced();
};

// While alive, log entries are recorded here instead of going to stderr. Captures nest: the innermost
// one records. Meant to be a local of a test or a tool run.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    // Whether any entry's message or context contains the text.
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    friend class Log;

    std::vector<LogEntry> _entries;
    LogCapture* _outer = nullptr;
};

#if HALVORN_DEV_FEATURES
// While alive, sees every entry as it is written, whether it then goes to stderr, into a capture or
// nowhere (silenced): the developer panel's log view listens this way. Listeners are called in the order
// they were made. An entry written from inside a listener reaches stderr or the capture, not the listeners,
// so that a listener that logs cannot loop.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> onEntry);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;

    std::function<void(const LogEntry&)> _onEntry;
};
#endif

}  // namespace halvorn
