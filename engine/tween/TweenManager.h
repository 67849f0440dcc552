#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"

namespace halvorn {

// Owns every tween, sequence and delayed call of a world and advances them once per frame, after the
// routines and before the late hooks.
//
// Timing is exact to the update: a tween with delay d and duration D begins (OnStart) on the first
// update at which its accumulated time reaches d and completes on the one at which it reaches d + D;
// time past the end of a loop carries into the next. A duration of 0 or less completes on the next
// update, writing the end value and firing each callback once. An update that brings a tween no time
// (time scale 0 on its clock or on itself) does nothing to it at all.
//
// Callbacks may start tweens and kill any tween, their own included. A tween started during Advance
// first moves on the next Advance, so a chain that restarts itself from OnComplete runs one link per
// update, never recursively, even at duration 0.
//
// Steady state costs no allocation: slots sit in fixed blocks that never move and are reused through a
// free list, and the list of running tweens is compacted in place.
class TweenManager {
public:
    TweenManager();
    // Frees everything without calling back: game code is already gone when a world shuts down.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Seeds the generator behind shakes, so runs and tests replay exactly.
    void SetSeed(uint64_t seed);

    // From the getter's value when the tween begins to `end`, written through the setter on each update.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                   float duration);
    TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                   float duration);
    TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                   float duration);
    // Slerps, the short way round.
    TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                   float duration);
    TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                   float duration);
    // From `from` to `to`, handing each value to `onValue` (before OnUpdate).
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);

    // Calls `callback` once `seconds` have passed on the clock (on the next update when seconds <= 0).
    // Not tied to any owner: only killing the handle cancels it, so the callback must check that what it
    // touches still exists.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback,
                            TweenClock clock = TweenClock::Game);

    Sequence CreateSequence();

    // Moves game-clock tweens by gameDelta and real-clock tweens by realDelta, each times its own time
    // scale, in creation order. Not re-entrant: a call from inside a callback is ignored.
    void Advance(float gameDelta, float realDelta);

    // Kills every tween whose target is `target` (OnKill fires, OnComplete does not); returns how many.
    // Cheap: the world calls it for every node and component it frees.
    int KillTweensOf(const void* target);
    int KillAll();
    bool IsTweening(const void* target) const;
    // Live tweens, delayed calls and sequences, children of sequences included.
    int ActiveCount() const { return _liveCount; }

    // For tween kinds built outside the manager (node tweens): a new live slot with the given plugin,
    // the default options and the duration; fill in its values, then hand out the handle.
    struct PluginTween {
        TweenHandle Handle;
        detail::TweenSlot* Slot = nullptr;
    };
    PluginTween CreatePluginTween(const detail::TweenPlugin& plugin, float duration);
    // A fresh seed for a kind that draws random numbers, from this manager's generator.
    uint32_t NextSeed() { return _random.NextUInt32(); }

private:
    template <class>
    friend class TweenOptions;
    friend class Sequence;

    enum class StepResult { Running, Finished, Killed };

    static constexpr uint32_t BLOCK_BITS = 8;  // slots per block: 256
    static constexpr uint32_t BLOCK_SIZE = 1u << BLOCK_BITS;
    struct Block {
        detail::TweenSlot Slots[BLOCK_SIZE];
    };

    detail::TweenSlot& Slot(uint32_t index) const {
        return _blocks[index >> BLOCK_BITS]->Slots[index & (BLOCK_SIZE - 1)];
    }
    // The slot the handle names while it lives (Alive, Completing or Dead), or null.
    detail::TweenSlot* Resolve(uint32_t index, uint32_t generation) const;
    detail::TweenSlot* ResolveAlive(uint32_t index, uint32_t generation) const;

    uint32_t AllocateSlot();
    void FreeSlot(uint32_t index);
    TweenHandle CreateTween(const detail::TweenPlugin& plugin, float duration);

    void LinkTarget(uint32_t index, const void* target);
    void UnlinkTarget(uint32_t index);

    void UpdateIndependent(uint32_t index, double delta);
    // Begins the tween (captures its start, fires OnStart); false when OnStart killed it.
    bool BeginSlot(uint32_t index, bool fireOnStart);
    void CaptureStart(detail::TweenSlot& slot);
    // Moves a begun tween to `elapsed` seconds since it began: writes, OnUpdate, OnStepComplete.
    StepResult StepTo(uint32_t index, double elapsed);
    // Writes the value at `elapsed` without any callback.
    void WriteAtElapsed(uint32_t index, double elapsed);
    void WriteAt(uint32_t index, int64_t loop, float t);
    void WriteFinal(uint32_t index);
    // An independent tween or sequence that finished: OnComplete, then the end of its life.
    void Complete(uint32_t index);
    // Marks the tween dead without any callback; its children die with it.
    void MarkDead(uint32_t index);
    void KillSlot(uint32_t index);
    void FireKillCallbacks(uint32_t index);
    static bool Fire(std::function<void()>& callback);
    static bool FireOnce(std::function<void()>& callback);

    // Sequences (Sequence.cpp).
    bool CanAdopt(uint32_t sequence, uint32_t child) const;
    void AddItem(uint32_t sequence, detail::SequenceItem item);
    void SequenceAppend(uint32_t sequence, TweenHandle tween, int mode, float atTime);
    void SequenceAppendInterval(uint32_t sequence, float seconds);
    void SequencePrependInterval(uint32_t sequence, float seconds);
    void SequenceInsertCallback(uint32_t sequence, float atTime, bool append, std::function<void()> callback);
    double SpanOf(const detail::TweenSlot& child) const;
    void ResetPass(uint32_t sequence);
    void RewindSequence(uint32_t sequence);
    bool SequenceGoTo(uint32_t sequence, int64_t pass, double position);
    bool DrivePass(uint32_t sequence, double playhead);
    bool DriveChildForward(uint32_t sequence, size_t item, double local);
    bool IsPassBackward(const detail::TweenSlot& sequence, int64_t pass) const;
    bool IsSequencePaused(const detail::TweenSlot& slot) const;

    std::vector<std::unique_ptr<Block>> _blocks;
    uint32_t _slotCount = 0;
    uint32_t _freeHead = detail::NO_SLOT;
    // Independent tweens and sequences in creation order, plus entries waiting to be dropped.
    std::vector<uint32_t> _active;
    std::unordered_map<const void*, uint32_t> _targetHeads;
    uint64_t _serial = 0;
    bool _advancing = false;
    // Set when an entry of _active has to go (a death, a tween joining a sequence).
    bool _needsCompaction = false;
    int _liveCount = 0;
    Random _random;
};

extern template class TweenOptions<TweenHandle>;
extern template class TweenOptions<Sequence>;

}  // namespace halvorn
