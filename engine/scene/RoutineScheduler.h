#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/HandleTable.h"
#include "engine/scene/Routine.h"

namespace halvorn {

class Component;
class Time;

struct RoutineRecord {
    uint64_t Id = 0;
    Component* Owner = nullptr;
    HandleId OwnerHandle;
    RoutineScheduler* Scheduler = nullptr;
    // The innermost awaited routine is last; only it waits, the outer ones resume when it ends.
    std::vector<Routine::Handle> Stack;
    bool Running = false;
    bool StopRequested = false;
    bool Finished = false;
};

// Keeps every started routine of a world and resumes them at the routine step and at the end of frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(&time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAllOf(const Component& owner);
    void StopAll();

    void ResumeDue();
    void ResumeEndOfFrame();

    size_t RunningCount() const;
    const Time& GetTime() const { return *_time; }

private:
    enum class Pass { Due, EndOfFrame };
    void ResumePass(Pass pass);
    bool IsDue(const Routine::promise_type& promise, Pass pass) const;
    void Drive(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void Compact();

    const Time* _time;
    std::vector<std::unique_ptr<RoutineRecord>> _records;
    uint64_t _nextId = 1;
    int _passDepth = 0;
    bool _needsCompaction = false;
};

}  // namespace halvorn
