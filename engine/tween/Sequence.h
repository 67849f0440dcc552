#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace halvorn {

// A timeline of tweens, intervals and callbacks that plays as one tween: built from the manager
// (`tweens.CreateSequence()`), then given options like any tween.
//
// Tweens added to a sequence are driven by it alone: their own clock, time scale and progress no longer
// count, their delay shifts them within the timeline, and an infinite loop count plays once. Their
// OnStart fires when the sequence reaches them and their OnComplete when it passes their end (on every
// forward pass when the sequence loops). A child killed on its own is skipped; killing the sequence kills
// its children; a finished sequence takes its children with it.
//
// Layout is fixed by the calls below in order, and the calls are refused (logged) once the sequence has
// begun or for a tween that has already begun, belongs to another sequence or is gone. A speed-based child
// gets its duration from its current value when it is added. Loops: Restart rewinds the children to their
// start values and plays again; Yoyo plays the timeline backwards (children in reverse, callbacks again
// as they are passed, no child OnStart or OnComplete on the way back). Incremental counts as Restart.
// The ease, relative and speed-based options do not apply to a sequence itself.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(TweenHandle tween);
    // At the same time as the previous Append (or Join): the two play in parallel.
    Sequence& Join(TweenHandle tween);
    // At an absolute time in the timeline (0 is the sequence's start, after its delay).
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later by this much.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    TweenHandle Handle() const { return TweenHandle(_manager, _index, _generation); }
    operator TweenHandle() const { return Handle(); }

private:
    friend class TweenManager;

    Sequence(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenOptions(manager, index, generation) {}
};

}  // namespace halvorn
