#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace halvorn {

class RoutineScheduler;
struct RoutineRecord;

enum class RoutineWait : uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };

// A routine is a C++ coroutine owned by a component: it runs at once up to its first wait and then
// resumes on later frames. Awaiting another `Routine` runs it to its end before going on.
//
//     Routine Blink() {
//         co_await WaitSeconds{0.25f};
//         co_await NextFrame{};
//     }
class Routine {
public:
    struct promise_type {
        RoutineWait Wait = RoutineWait::None;
        double WakeTime = 0;
        uint64_t SuspendFrame = 0;
        std::function<bool()> Condition;
        RoutineRecord* Record = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine from another routine runs the inner one as part of the outer.
    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(Handle outer);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Identifies a started routine; a stopped or finished routine's handle is inert.
struct RoutineHandle {
    uint64_t Id = 0;
    bool IsNone() const { return Id == 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Resumes on the first frame, after this one, at which this many seconds of game time have passed.
struct WaitSeconds {
    float Seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// As `WaitSeconds`, in real time: not stretched by the time scale, running at time scale 0.
struct WaitRealSeconds {
    float Seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes after every per-frame and late hook of this frame, before deferred destroys.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which the condition holds (tested at the routine step).
struct WaitUntil {
    std::function<bool()> Condition;
    bool await_ready() const { return !Condition || Condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

}  // namespace halvorn
