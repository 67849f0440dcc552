/*
 * Routes an entry first to the listeners, then into the innermost capture or, when no capture is
 * alive and output is not silenced, to stderr. One shared state holds the listener list, the head
 * of the capture chain and the silence flag. Captures and listeners enter their own address there
 * on construction and take it out on destruction, which works because neither can be copied to
 * another address.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace halvorn {

namespace {

struct LogState {
    LogCapture* InnermostCapture = nullptr;
#if HALVORN_DEV_FEATURES
    std::vector<LogListener*> Listeners;
    bool InListener = false;
#endif
    bool Silenced = false;
};

// Built on first use, so an entry written while another file's statics are being initialised still
// finds a ready state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

std::string Log::FormatLine(LogLevel level, std::string_view message, std::string_view context) {
    std::string line;
    // The fixed characters around the longest level name, "[warning] " and " ()", come to 13, so
    // 16 also leaves room for the line break added by Write.
    line.reserve(message.size() + context.size() + 16);
    line += '[';
    line += ToString(level);
    line += "] ";
    line += message;
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ')';
    }
    return line;
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    LogState& state = State();
#if HALVORN_DEV_FEATURES
    if (!state.Listeners.empty() && !state.InListener) {
        const LogEntry entry{level, std::string(message), std::string(context)};
        state.InListener = true;
        // By index: a listener made or ended inside a call changes the list under the loop.
        for (size_t i = 0; i < state.Listeners.size(); ++i) state.Listeners[i]->_onEntry(entry);
        state.InListener = false;
    }
#endif
    if (state.InnermostCapture != nullptr) {
        state.InnermostCapture->_entries.push_back(
            LogEntry{level, std::string(message), std::string(context)});
        return;
    }
    if (state.Silenced) {
        return;
    }
    std::string line = FormatLine(level, message, context);
    // Joined to the text first so that the whole line goes out in a single fwrite.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::SetSilenced(bool silenced) {
    State().Silenced = silenced;
}

bool Log::IsSilenced() {
    return State().Silenced;
}

// Remembers the capture it shadows; these links form a chain from the innermost capture outwards.
LogCapture::LogCapture() : _outer(State().InnermostCapture) {
    State().InnermostCapture = this;
}

LogCapture::~LogCapture() {
    LogCapture*& innermost = State().InnermostCapture;
    if (innermost == this) {
        innermost = _outer;
        return;
    }
    // Ended out of order: unlink it so that the captures around it keep working.
    for (LogCapture* capture = innermost; capture != nullptr; capture = capture->_outer) {
        // With A outermost, then B, then C, ending B first points C at A, so A records again once
        // C ends.
        if (capture->_outer == this) {
            capture->_outer = _outer;
            return;
        }
    }
}

#if HALVORN_DEV_FEATURES
LogListener::LogListener(std::function<void(const LogEntry&)> onEntry) : _onEntry(std::move(onEntry)) {
    State().Listeners.push_back(this);
}

LogListener::~LogListener() {
    std::vector<LogListener*>& listeners = State().Listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}
#endif

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& entry : _entries) {
        if (entry.Message.find(text) != std::string::npos || entry.Context.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const LogEntry& entry : _entries) {
        if (entry.Level == level) {
            ++count;
        }
    }
    return count;
}

}  // namespace halvorn
