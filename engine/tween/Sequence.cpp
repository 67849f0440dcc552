/*
 * Lays out tweens and callbacks on a sequence's timeline and plays them. The Sequence methods are
 * a chaining front; the work is done by TweenManager on the sequence's slot, which holds the
 * sorted items, the duration, the current pass and the playhead. Layout is open only until the
 * sequence has started. After that SequenceGoTo takes a pass and a position, finishes the passes
 * in between and has DrivePass move the playhead, forwards through DriveChildForward or backwards
 * by writing the children directly. Callbacks can end the sequence at many points, so the playing
 * methods return false once it is no longer alive.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

namespace {

using detail::NO_SLOT;
using detail::SequenceItem;
using detail::SlotState;
using detail::TweenSlot;

// Same tolerance as single tweens: an item whose start lies within this of the playhead is reached.
constexpr double TIME_EPSILON = 1e-5;

// Travels as a plain int; SequenceAppend treats whatever is neither APPEND nor JOIN as INSERT.
enum AddMode { APPEND = 0, JOIN = 1, INSERT = 2 };

constexpr const char* REFUSED_ONCE_BEGUN =
    "A sequence cannot change once it has begun; the addition was ignored";

// A NaN fails the comparison too and becomes 0, so it cannot get into the timeline.
double NonNegative(float value) {
    return value > 0.0f ? value : 0.0;
}

}  // namespace

// Returns the sequence itself so that calls can be chained, also when the addition is refused;
// without a manager nothing happens.
Sequence& Sequence::Append(TweenHandle tween) {
    if (_manager) {
        _manager->SequenceAppend(_index, tween, APPEND, 0.0f);
    }
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (_manager) {
        _manager->SequenceAppend(_index, tween, JOIN, 0.0f);
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween) {
    if (_manager) {
        _manager->SequenceAppend(_index, tween, INSERT, atTime);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The manager's method gets only the index and tests neither generation nor state, so the
    // handle is resolved first.
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        _manager->SequenceAppendInterval(_index, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        _manager->SequencePrependInterval(_index, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        _manager->SequenceInsertCallback(_index, 0.0f, true, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        _manager->SequenceInsertCallback(_index, atTime, false, std::move(callback));
    }
    return *this;
}

// ---- layout --------------------------------------------------------------------------------------

double TweenManager::SpanOf(const TweenSlot& child) const {
    // The delay counts once, before the first loop: delay 0.5, duration 1 and 3 loops span 3.5
    // seconds. A loop count of zero or less is measured as one loop.
    const double loops = child.Loops > 0 ? child.Loops : 1;
    return NonNegative(child.Delay) + NonNegative(child.Duration) * loops;
}

bool TweenManager::CanAdopt(uint32_t sequence, uint32_t child) const {
    // A tween that has begun, or has used up part of its delay, no longer fits the full span it
    // would be given here; one that has an owner would be driven by two timelines.
    const TweenSlot& slot = Slot(child);
    return child != sequence && !slot.IsSequence && !slot.Started && slot.DelayElapsed == 0.0 &&
           slot.Owner == NO_SLOT;
}

void TweenManager::AddItem(uint32_t sequence, SequenceItem item) {
    TweenSlot& slot = Slot(sequence);
    // Kept in start order (ties in the order added), so a pass can stop at the first item not yet due.
    auto at = std::upper_bound(slot.Items.begin(), slot.Items.end(), item.Start,
                               [](double start, const SequenceItem& other) { return start < other.Start; });
    const double end = item.Start + item.Span;
    slot.Items.insert(at, std::move(item));
    // The duration grows only when the item ends later than all before it. At duration 2, an item
    // at 0.5 with span 1 leaves it at 2, and one at 1.5 makes it 2.5.
    slot.Duration = std::max(slot.Duration, static_cast<float>(end));
    slot.DurationParam = slot.Duration;
}

void TweenManager::SequenceAppend(uint32_t sequence, TweenHandle tween, int mode, float atTime) {
    TweenSlot* owner = Slot(sequence).IsSequence ? &Slot(sequence) : nullptr;
    if (!owner || owner->State != SlotState::Alive) {
        return;
    }
    if (owner->Started) {
        Log::Warning(REFUSED_ONCE_BEGUN);
        return;
    }
    // All refusals come before the first change to the child, so a refused tween stays as it was.
    TweenSlot* child = tween._manager == this ? ResolveAlive(tween._index, tween._generation) : nullptr;
    if (!child || !CanAdopt(sequence, tween._index)) {
        Log::Warning(
            "A sequence can only take a live tween of its own manager that has not begun and is not in a "
            "sequence (sequences do not nest)");
        return;
    }
    if (child->Loops < 0) {
        // A timeline has an end, so a child cannot loop forever inside it.
        child->Loops = 1;
    }
    if (child->SpeedBased) {
        // The timeline needs the length now; the start is read again when the sequence reaches the tween.
        CaptureStart(*child);
        // From here on the tween has a fixed duration, the one its span is measured with just
        // below.
        child->SpeedBased = false;
    }
    const double span = SpanOf(*child);
    double start = 0.0;
    // Append A (1 s), Join B (2 s), Append C: A starts at 0 and B with it, which makes the
    // duration 2, so C starts at 2. Insert leaves LastAppendStart alone, so a later Join still
    // lines up with the last appended tween, not with the inserted one.
    switch (mode) {
        case APPEND:
            start = owner->Duration;
            owner->LastAppendStart = start;
            break;
        case JOIN:
            start = owner->LastAppendStart;
            break;
        default:
            start = NonNegative(atTime);
            break;
    }
    // Marks the child as taken, so CanAdopt refuses it from now on.
    child->Owner = sequence;
    _needsCompaction = true;
    SequenceItem item;
    item.Start = start;
    item.Span = span;
    item.Child = tween._index;
    AddItem(sequence, std::move(item));
}

void TweenManager::SequenceAppendInterval(uint32_t sequence, float seconds) {
    TweenSlot& slot = Slot(sequence);
    if (!slot.IsSequence) {
        return;
    }
    if (slot.Started) {
        Log::Warning(REFUSED_ONCE_BEGUN);
        return;
    }
    // The gap is no item, only a longer duration: the next append starts after it, and at the end
    // it holds the pass open. A Join still goes back to the last appended tween.
    slot.Duration += static_cast<float>(NonNegative(seconds));
    slot.DurationParam = slot.Duration;
}

void TweenManager::SequencePrependInterval(uint32_t sequence, float seconds) {
    TweenSlot& slot = Slot(sequence);
    if (!slot.IsSequence) {
        return;
    }
    if (slot.Started) {
        Log::Warning(REFUSED_ONCE_BEGUN);
        return;
    }
    const double shift = NonNegative(seconds);
    // One shift for all items keeps their order, so nothing needs sorting again. LastAppendStart
    // moves along, or a later Join would start too early by the length of the interval.
    for (SequenceItem& item : slot.Items) item.Start += shift;
    slot.LastAppendStart += shift;
    slot.Duration += static_cast<float>(shift);
    slot.DurationParam = slot.Duration;
}

void TweenManager::SequenceInsertCallback(uint32_t sequence, float atTime, bool append,
                                          std::function<void()> callback) {
    TweenSlot& slot = Slot(sequence);
    if (!slot.IsSequence) {
        return;
    }
    if (slot.Started) {
        Log::Warning(REFUSED_ONCE_BEGUN);
        return;
    }
    SequenceItem item;
    // An appended callback sits at the current end, after gaps too; one inserted beyond the end
    // stretches the duration to reach it. LastAppendStart does not change.
    item.Start = append ? slot.Duration : NonNegative(atTime);
    item.Callback = std::move(callback);
    AddItem(sequence, std::move(item));
}

// ---- playing -------------------------------------------------------------------------------------

bool TweenManager::IsPassBackward(const TweenSlot& sequence, int64_t pass) const {
    // Passes count from 0, so in a yoyo sequence 0 runs forwards, 1 backwards, 2 forwards again.
    return sequence.Loop == LoopType::Yoyo && (pass & 1) != 0;
}

// Makes the items ready to be played again. Started is left set on purpose: clearing it would read
// the start values anew from wherever the last pass left the target.
void TweenManager::ResetPass(uint32_t sequence) {
    for (SequenceItem& item : Slot(sequence).Items) {
        item.Reached = false;
        item.Done = false;
        if (item.Child != NO_SLOT) {
            TweenSlot& child = Slot(item.Child);
            child.CompletedLoops = 0;
            child.Elapsed = 0.0;
            child.LoopStart = 0.0;
        }
    }
}

void TweenManager::RewindSequence(uint32_t sequence) {
    // Latest first, so that where two children write the same value the earlier one's start wins.
    std::vector<SequenceItem>& items = Slot(sequence).Items;
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i].Child == NO_SLOT) {
            continue;
        }
        TweenSlot& child = Slot(items[i].Child);
        // A child that has not started has no captured start to write back.
        if (child.State == SlotState::Alive && child.Started) {
            child.Plugin->Apply(child, 0.0f, 0.0f, 0);
        }
    }
}

bool TweenManager::SequenceGoTo(uint32_t sequence, int64_t pass, double position) {
    TweenSlot& slot = Slot(sequence);
    const double duration = std::max(0.0f, slot.Duration);
    // Each pass that a long step skips is still driven to its end, so its callbacks are not lost.
    // From pass 0 to pass 2 at 0.5 with duration 2, passes 0 and 1 are finished first and then
    // pass 2 goes to 0.5.
    while (slot.Pass < pass) {
        if (!DrivePass(sequence, IsPassBackward(slot, slot.Pass) ? 0.0 : duration)) {
            return false;
        }
        const bool cameBack = IsPassBackward(slot, slot.Pass);
        ++slot.Pass;
        if (IsPassBackward(slot, slot.Pass)) {
            // DrivePass works out what a backward step moves over from the old playhead, so the
            // way back has to begin at the end.
            slot.Playhead = duration;
        } else {
            // After a backward pass the children already stand at their starts; only a forward
            // pass followed by another forward one has to put them back.
            if (!cameBack) {
                RewindSequence(sequence);
            }
            slot.Playhead = 0.0;
        }
        ResetPass(sequence);
    }
    // The position counts from where the pass begins: in a backward pass of duration 2, position
    // 0.5 is playhead 1.5.
    return DrivePass(sequence, IsPassBackward(slot, pass) ? duration - position : position);
}

// Here `local` is the time since the item's start with the child's delay still in it. With delay
// 0.5, local 0.2 waits and local 0.75 steps the child to 0.25. The result tells whether the
// sequence is alive, not whether the child is.
bool TweenManager::DriveChildForward(uint32_t sequence, size_t itemIndex, double local) {
    TweenSlot& owner = Slot(sequence);
    SequenceItem& item = owner.Items[itemIndex];
    TweenSlot& child = Slot(item.Child);
    if (!item.Reached) {
        if (local + TIME_EPSILON < child.Delay) {
            // Neither Reached nor Done is set, so the next step looks at this child again.
            return true;
        }
        item.Reached = true;
        // The start is read once, the first time the sequence gets here; later passes replay it.
        if (!child.Started) {
            child.Started = true;
            CaptureStart(child);
        }
        // Stands outside the Started test, so later forward passes come through here again after
        // ResetPass has cleared Reached.
        Fire(child.OnStart);
        if (child.State != SlotState::Alive) {
            item.Done = true;
            return owner.State == SlotState::Alive;
        }
    }
    // The tolerance lets a child in slightly before its delay is over, which would make the
    // difference negative.
    const StepResult result = StepTo(item.Child, std::max(0.0, local - child.Delay));
    if (result != StepResult::Running) {
        item.Done = true;
    }
    if (result == StepResult::Finished) {
        // The child lives on with its sequence, but its own OnComplete must not be able to kill it midway.
        child.State = SlotState::Completing;
        Fire(child.OnComplete);
        // Only a child still marked Completing goes back to Alive; another state set during the
        // callback stays.
        if (child.State == SlotState::Completing) {
            child.State = SlotState::Alive;
        }
    }
    return owner.State == SlotState::Alive;
}

bool TweenManager::DrivePass(uint32_t sequence, double playhead) {
    TweenSlot& slot = Slot(sequence);
    // Items cannot be added once the sequence has begun, so the list is stable across the callbacks below.
    std::vector<SequenceItem>& items = slot.Items;
    if (!IsPassBackward(slot, slot.Pass)) {
        for (size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
            if (item.Done) {
                continue;
            }
            if (item.Start > playhead + TIME_EPSILON) {
                // The items are sorted by start, so none after this one is due either.
                break;
            }
            if (item.Child == NO_SLOT) {
                // Marked before the call, so the callback is already spent for this pass while it
                // runs.
                item.Done = true;
                if (item.Callback) {
                    item.Callback();
                }
            } else if (Slot(item.Child).State != SlotState::Alive) {
                item.Done = true;
            } else {
                DriveChildForward(sequence, i, playhead - item.Start);
            }
            // Whatever ran for this item may have ended the sequence, so this is tested before the
            // next item is touched.
            if (slot.State != SlotState::Alive) {
                return false;
            }
        }
        slot.Playhead = std::max(slot.Playhead, playhead);
        return true;
    }

    // Backwards: each child that the playhead moves over is written at the new position (its start once
    // passed), latest first; a callback fires when passed, except at the turning points (0 and the end),
    // where the forward passes fire it.
    const double from = slot.Playhead;
    if (playhead >= from) {
        return true;
    }
    for (size_t i = items.size(); i-- > 0;) {
        SequenceItem& item = items[i];
        if (item.Child == NO_SLOT) {
            // The new playhead belongs to the step and the old one does not, so a callback right
            // where a step stops fires once: at 2, it fires going from 2.5 to 2 and not again from
            // 2 to 1.5.
            if (item.Start >= playhead - TIME_EPSILON && item.Start < from - TIME_EPSILON &&
                item.Start > TIME_EPSILON && item.Callback) {
                item.Callback();
            }
        } else {
            TweenSlot& child = Slot(item.Child);
            const double end = item.Start + item.Span;
            // Skips children that lie wholly after the old playhead or wholly before the new one.
            // A child from 1 to 2 is skipped from 3 to 2.5, written at 0.5 going to 1.5, and put
            // at its start going to 0.5.
            if (child.State != SlotState::Alive || !child.Started || item.Start > from + TIME_EPSILON ||
                end < playhead - TIME_EPSILON) {
                continue;
            }
            const double local = playhead - item.Start - child.Delay;
            child.Elapsed = std::max(0.0, local);
            // Inside the delay, or before the item, the child shows its start value.
            if (local <= 0.0) {
                child.Plugin->Apply(child, 0.0f, 0.0f, 0);
            } else {
                WriteAtElapsed(item.Child, local);
            }
            if (child.State == SlotState::Alive) {
                Fire(child.OnUpdate);
            }
        }
        if (slot.State != SlotState::Alive) {
            return false;
        }
    }
    slot.Playhead = playhead;
    return true;
}

}  // namespace halvorn
