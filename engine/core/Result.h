#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"

namespace halvorn {

// What an operation that can fail gives back: a value, or the text of what went wrong. Engine wrappers
// turn library status codes into these so that nothing above them sees a library's error scheme.
// The accessors are lower case because `Ok` and `Error` already name the ways to make one.
template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Error(std::string message) { return Result(ErrorTag{}, std::move(message)); }

    bool ok() const { return _ok; }
    explicit operator bool() const { return ok(); }

    // The value. Reading it from a failed result is a missed check: a development build stops there,
    // naming the error and the reader; the shipping build hands out a default-constructed value instead,
    // so that a player's game does not crash on it.
    const T& value(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) const& {
        StopIfFailed({file, line});
        return _value ? *_value : Fallback();
    }
    T& value(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) & {
        StopIfFailed({file, line});
        if (!_value) {
            _value.emplace();
        }
        return *_value;
    }
    T value(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) && {
        StopIfFailed({file, line});
        return _value ? std::move(*_value) : T{};
    }
    T ValueOr(T fallback) const& { return _ok ? *_value : std::move(fallback); }
    T ValueOr(T fallback) && { return _ok ? std::move(*_value) : std::move(fallback); }

    // Empty for a successful result.
    const std::string& error() const { return _error; }

private:
    struct ErrorTag {};
    explicit Result(T value) : _value(std::move(value)), _ok(true) {}
    Result(ErrorTag, std::string message) : _error(std::move(message)) {
        if (_error.empty()) {
            _error = "unknown error";  // a failure must never read as "no error text"
        }
    }

    void StopIfFailed([[maybe_unused]] const SourcePlace& reader) const {
#if HALVORN_DEV_FEATURES
        if (!_ok) {
            StopOnBrokenInvariant("ok()", "value() of a failed Result: " + _error, reader);
        }
#endif
    }

    static const T& Fallback() {
        static_assert(std::is_default_constructible_v<T>, "value() of a failed Result needs a default T");
        static const T fallback{};
        return fallback;
    }

    std::optional<T> _value;  // also holds the stand-in handed out by value() after a failure
    bool _ok = false;
    std::string _error;
};

// A Result without a value.
class [[nodiscard]] Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) {
        Status status;
        status._failed = true;
        status._error = message.empty() ? std::string("unknown error") : std::move(message);
        return status;
    }

    bool ok() const { return !_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return _error; }

private:
    Status() = default;

    bool _failed = false;
    std::string _error;
};

}  // namespace halvorn
