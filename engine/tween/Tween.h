#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace halvorn {

class TweenManager;
class TweenHandle;

// What a tween does when a loop ends and more are due.
enum class LoopType {
    Restart,      // jump back to the start value and play again
    Yoyo,         // play backwards to the start value, then forwards again
    Incremental,  // play again from where the last loop ended, adding the same change each time
};

// Which delta drives a tween. Game time stops with the time scale (a paused game freezes its tweens);
// real time does not, which is what waits behind pause screens and ads need.
enum class TweenClock { Game, Real };

// The settings every tween and sequence shares, written fluently on the handle that created it:
//     tweens.To(get, set, 1.3f, 0.25f).SetEase(Ease::OutBack, 3).SetDelay(1).OnComplete(done);
// Delay, relative and speed-based are settled when the tween begins (after its delay); every other option
// also takes effect while it runs. Every call on a handle whose tween is gone does nothing.
template <class Derived>
class TweenOptions {
public:
    Derived& SetEase(Ease ease, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0.0f);
    Derived& SetDelay(float seconds);
    // -1 loops forever; 0 and 1 both mean a single play.
    Derived& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the start value read when the tween begins.
    Derived& SetRelative(bool relative = true);
    // The duration given at creation becomes a speed (units, or degrees for rotations, per second); the
    // real duration is distance / speed, worked out when the tween begins.
    Derived& SetSpeedBased(bool speedBased = true);
    // Multiplies the clock's delta; 0 pauses without killing. Negative scales count as 0.
    Derived& SetTimeScale(float scale);
    Derived& SetClock(TweenClock clock);
    // What KillTweensOf and IsTweening know this tween by. Node tweens set their node themselves.
    Derived& SetTarget(const void* target);

    // Once, when the tween actually begins (after its delay).
    Derived& OnStart(std::function<void()> callback);
    // On every update, after the value has been written.
    Derived& OnUpdate(std::function<void()> callback);
    // Each time a loop ends (also the last one).
    Derived& OnStepComplete(std::function<void()> callback);
    // Once, after the end value has been written. Never after a kill.
    Derived& OnComplete(std::function<void()> callback);
    // Once, when the tween dies: killed, or after OnComplete.
    Derived& OnKill(std::function<void()> callback);

    // False once the tween has completed or been killed, and for a default-made handle.
    bool IsActive() const;
    // Active and moving: not paused by a time scale of 0 (its own, or its sequence's).
    bool IsPlaying() const;
    // Ends the tween where it is: no OnComplete, the value stays as last written. OnKill fires.
    // A no-op for a tween that is gone, and from inside the tween's own OnComplete.
    void Kill();

    // Seconds played since the tween began (its delay not counted), over all loops; 0 when inactive.
    float Elapsed() const;
    // Seconds of one loop (known for speed-based tweens once they begin); 0 when inactive.
    float Duration() const;
    int CompletedLoops() const;
    float TimeScale() const;

    TweenManager* Manager() const { return _manager; }

protected:
    TweenOptions() = default;
    TweenOptions(TweenManager* manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}

    Derived& Self() { return static_cast<Derived&>(*this); }

    TweenManager* _manager = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;

    friend class TweenManager;
};

// A small value naming one tween, delayed call or sequence. A default handle names none; a handle whose
// tween has finished stays safe to use (every call is a no-op), also after the manager reuses its slot.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a._manager == b._manager && a._index == b._index && a._generation == b._generation;
    }

private:
    friend class TweenManager;
    friend class Sequence;
    template <class>
    friend class TweenOptions;

    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : TweenOptions(manager, index, generation) {}
};

}  // namespace halvorn
