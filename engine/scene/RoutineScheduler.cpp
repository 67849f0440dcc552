/*
 * Runs coroutines in steps and ties each to its owning component. Start takes over a coroutine and
 * runs it to its first wait; the awaiters note in its promise what it waits for, and ResumePass
 * asks IsDue about the innermost coroutine of a record before Drive continues it. Stopping and
 * ending both go through Finish, which destroys the coroutine frames but leaves the record in
 * place. Compact erases finished records, and is called only while _passDepth is 0, so that
 * references and indices in use stay valid.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace halvorn {

namespace {

// A tiny slack so that waits summed from float frame times do not miss their frame by a rounding error.
constexpr double WAKE_TOLERANCE = 1e-6;

void Suspend(Routine::Handle routine, RoutineWait wait, double wakeTime) {
    Routine::promise_type& promise = routine.promise();
    promise.Wait = wait;
    promise.WakeTime = wakeTime;
    promise.Condition = nullptr;
    promise.SuspendFrame = promise.Record ? promise.Record->Scheduler->GetTime().FrameCount() : 0;
}

const Time* TimeOf(Routine::Handle routine) {
    RoutineRecord* record = routine.promise().Record;
    return record ? &record->Scheduler->GetTime() : nullptr;
}

}  // namespace

// Once this returns, the coroutine goes to its final suspend. Drive then finds it done, destroys
// it and continues an outer routine just as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
    Log::Write(LogLevel::Error, "A routine threw; it has been stopped");
}

void Routine::await_suspend(Handle outer) {
    RoutineRecord* record = outer.promise().Record;
    Handle inner = Release();
    inner.promise().Record = record;
    outer.promise().Wait = RoutineWait::None;
    if (record) {
        // The push is what tells Drive to go on: it sees a new top on the stack and runs the inner
        // routine at once.
        record->Stack.push_back(inner);
    } else {
        inner.destroy();
    }
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    const Time* time = TimeOf(routine);
    // At game time 10.0 a wait of 0.25 gives a wake time of 10.25.
    Suspend(routine, RoutineWait::GameSeconds, (time ? time->GameTime() : 0.0) + Seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
    const Time* time = TimeOf(routine);
    Suspend(routine, RoutineWait::RealSeconds, (time ? time->RealTime() : 0.0) + Seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RoutineWait::NextFrame, 0);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    Suspend(routine, RoutineWait::EndOfFrame, 0);
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    // Suspend clears the condition, so it has to run before the new one is stored.
    Suspend(routine, RoutineWait::Until, 0);
    routine.promise().Condition = std::move(Condition);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Until Release below, the parameter owns the coroutine, so an early return destroys it before
    // any of its body has run.
    if (!routine.IsValid()) return {};
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        Log::Write(LogLevel::Warning, "A routine cannot start on an inactive object",
                   owner.GetGameObject().Name());
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->Id = _nextId++;
    record->Owner = &owner;
    record->OwnerHandle = owner.GetHandleId();
    record->Scheduler = this;
    ++owner._routineCount;
    Routine::Handle handle = routine.Release();
    handle.promise().Record = record.get();
    record->Stack.push_back(handle);
    RoutineRecord& started = *record;
    _records.push_back(std::move(record));
    RoutineHandle result{started.Id};
    // Run at once up to the first wait, as part of the caller's call.
    ++_passDepth;
    Drive(started);
    --_passDepth;
    // Read before compacting: a routine that ended at once has no record after it.
    if (started.Finished) result = {};
    if (_passDepth == 0) Compact();
    return result;
}

void RoutineScheduler::Drive(RoutineRecord& record) {
    record.Running = true;
    while (!record.Stack.empty() && !record.StopRequested) {
        Routine::Handle top = record.Stack.back();
        // When an outer routine awaits an inner one, the stack grows from [outer] to [outer,
        // inner] during this call, and the loop turns to the inner one. When that ends, perhaps in
        // a later pass, it is popped and the outer one resumes in the same pass.
        top.resume();
        if (record.StopRequested) break;
        if (top.done()) {
            top.destroy();
            record.Stack.pop_back();
            continue;  // the outer routine goes on at once
        }
        if (record.Stack.back() != top) continue;  // it awaited an inner routine: run that now
        break;                                     // waiting
    }
    record.Running = false;
    if (record.StopRequested || record.Stack.empty()) Finish(record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    if (record.Finished) return;
    record.Finished = true;
    // The handle is tested first because Owner may point to a component that no longer exists.
    if (HandleTable::IsAlive(record.OwnerHandle) && record.Owner->_routineCount > 0)
        --record.Owner->_routineCount;
    // Coroutine handles do not own their frames, so the frames must be destroyed here, from the
    // innermost outwards.
    for (size_t i = record.Stack.size(); i-- > 0;) record.Stack[i].destroy();
    record.Stack.clear();
    _needsCompaction = true;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (routine.IsNone()) return;
    for (auto& record : _records) {
        if (record->Id != routine.Id || record->Finished) continue;
        record->StopRequested = true;
        // A routine that stops itself is finished once it gives control back.
        if (!record->Running) Finish(*record);
        break;
    }
    if (_passDepth == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (owner._routineCount == 0) return;
    bool any = false;
    for (auto& record : _records) {
        if (record->Owner != &owner || record->Finished) continue;
        record->StopRequested = true;
        if (!record->Running) Finish(*record);
        any = true;
    }
    if (any && _passDepth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& record : _records) {
        record->StopRequested = true;
        if (!record->Running) Finish(*record);
    }
    if (_passDepth == 0) Compact();
}

bool RoutineScheduler::IsDue(const Routine::promise_type& promise, Pass pass) const {
    // Tested ahead of the frame check, so an end-of-frame wait can resume in the frame it began
    // in. Other waits cannot: one begun in frame 7 is due in frame 8 at the earliest, even a
    // WaitSeconds of 0.
    if (pass == Pass::EndOfFrame) return promise.Wait == RoutineWait::EndOfFrame;
    if (promise.SuspendFrame >= _time->FrameCount()) return false;  // never in the frame it waited in
    switch (promise.Wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::GameSeconds:
            return _time->GameTime() + WAKE_TOLERANCE >= promise.WakeTime;
        case RoutineWait::RealSeconds:
            return _time->RealTime() + WAKE_TOLERANCE >= promise.WakeTime;
        case RoutineWait::Until:
            return !promise.Condition || promise.Condition();
        case RoutineWait::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumePass(Pass pass) {
    ++_passDepth;
    // Routines started during the pass have already run up to their first wait.
    const size_t count = _records.size();
    // Goes by index because a resumed routine may start others and make the vector reallocate. The
    // record itself does not move, being held by a unique_ptr.
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *_records[i];
        if (record.Finished || record.Running || record.Stack.empty()) continue;
        if (!HandleTable::IsAlive(record.OwnerHandle)) {
            Finish(record);
            continue;
        }
        if (!IsDue(record.Stack.back().promise(), pass)) continue;
        Drive(record);
    }
    --_passDepth;
    if (_passDepth == 0) Compact();
}

void RoutineScheduler::ResumeDue() {
    ResumePass(Pass::Due);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePass(Pass::EndOfFrame);
}

void RoutineScheduler::Compact() {
    if (!_needsCompaction) return;
    std::erase_if(_records, [](const std::unique_ptr<RoutineRecord>& record) { return record->Finished; });
    _needsCompaction = false;
}

size_t RoutineScheduler::RunningCount() const {
    // Finished records can linger until the next Compact, so they are left out. Routines that are
    // waiting do count.
    return static_cast<size_t>(std::count_if(_records.begin(), _records.end(),
                                             [](const auto& record) { return !record->Finished; }));
}

}  // namespace halvorn
