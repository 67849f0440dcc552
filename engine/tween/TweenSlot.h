#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

// The storage behind a tween handle, shared by the manager and the tween kinds built outside it (node
// tweens). Game code never touches it.
namespace halvorn::detail {

inline constexpr uint32_t NO_SLOT = 0xFFFFFFFFu;

enum class SlotState : uint8_t {
    Free,        // on the free list
    Alive,       // waiting out its delay or running
    Completing,  // inside its OnComplete; kills are ignored
    Dead,        // completed or killed; freed at the end of the next Advance (or with its sequence)
};

struct TweenSlot;

// How one kind of tween reads, interpolates and writes its value. Values live in the slot's float arrays.
struct TweenPlugin {
    // Reads the start value and works out the end (EndParam, plus the start when relative) and the change.
    // Called when the tween begins; may be called earlier too, so it must only read EndParam, never End.
    void (*Begin)(TweenSlot& slot);
    // Length of one loop's travel, for speed-based durations.
    float (*Distance)(const TweenSlot& slot);
    // Writes the value at raw progress t in [0, 1], eased progress `eased`, after `increments` whole
    // incremental loops. eased == 1 with no increments must write End exactly, eased == 0 Start exactly.
    void (*Apply)(TweenSlot& slot, float t, float eased, int64_t increments);
};

using TweenGetter =
    std::variant<std::monostate, std::function<float()>, std::function<Vector2()>, std::function<Vector3()>,
                 std::function<Quaternion()>, std::function<Color()>>;
using TweenSetter =
    std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                 std::function<void(Vector3)>, std::function<void(Quaternion)>, std::function<void(Color)>>;

struct SequenceItem {
    double Start = 0.0;
    double Span = 0.0;
    uint32_t Child = NO_SLOT;  // NO_SLOT: a callback
    std::function<void()> Callback;
    bool Reached = false;  // in the current pass
    bool Done = false;     // in the current pass
};

struct TweenSlot {
    // Everything one update of a running value tween reads sits in the first three cache lines, in the
    // order it is read; the rest is only touched when a tween begins, ends or is configured.
    const TweenPlugin* Plugin = nullptr;
    SlotState State = SlotState::Free;
    bool Started = false;
    bool IsSequence = false;
    bool HasOnUpdate = false;  // mirrors OnUpdate, so an update need not look at the callback itself
    bool Relative = false;
    bool SpeedBased = false;
    Ease EaseType = DEFAULT_EASE;
    LoopType Loop = LoopType::Restart;
    TweenClock Clock = TweenClock::Game;
    uint8_t Mode = 0;          // kind-specific
    uint32_t Owner = NO_SLOT;  // the sequence driving this tween
    int32_t Loops = 1;         // -1: forever
    uint32_t BornSerial = 0;
    float TimeScale = 1.0f;
    float Duration = 0.0f;
    float Overshoot = DEFAULT_OVERSHOOT;
    float Period = 0.0f;
    float Delay = 0.0f;
    uint32_t Generation = 1;
    int64_t CompletedLoops = 0;
    double DelayElapsed = 0.0;
    double Elapsed = 0.0;
    double LoopStart = 0.0;  // Elapsed at the start of the current loop
    float Start[4] = {};
    float End[4] = {};
    void* Object = nullptr;  // kind-specific (the node of a node tween)
    TweenSetter Setter;

    float Change[4] = {};
    float EndParam[4] = {};
    float Param[4] = {};         // kind-specific
    float DurationParam = 0.0f;  // the duration as given, or the speed when speed-based
    uint32_t Seed = 0;
    std::function<void()> OnUpdate;
    TweenGetter Getter;
    std::function<void()> OnStart;
    std::function<void()> OnStepComplete;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;
    const void* Target = nullptr;
    uint32_t TargetPrev = NO_SLOT;
    uint32_t TargetNext = NO_SLOT;
    uint32_t NextFree = NO_SLOT;

    // Sequences only.
    std::vector<SequenceItem> Items;
    double LastAppendStart = 0.0;
    int64_t Pass = 0;
    double Playhead = 0.0;
};

inline Vector2 LoadVector2(const float* v) {
    return {v[0], v[1]};
}
inline Vector3 LoadVector3(const float* v) {
    return {v[0], v[1], v[2]};
}
inline Quaternion LoadQuaternion(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
inline Color LoadColor(const float* v) {
    return {v[0], v[1], v[2], v[3]};
}
inline void Store(float* to, float value) {
    to[0] = value;
}
inline void Store(float* to, Vector2 value) {
    to[0] = value.x;
    to[1] = value.y;
}
inline void Store(float* to, Vector3 value) {
    to[0] = value.x;
    to[1] = value.y;
    to[2] = value.z;
}
inline void Store(float* to, Quaternion value) {
    to[0] = value.x;
    to[1] = value.y;
    to[2] = value.z;
    to[3] = value.w;
}
inline void Store(float* to, Color value) {
    to[0] = value.r;
    to[1] = value.g;
    to[2] = value.b;
    to[3] = value.a;
}

// Start + Change * (eased + increments) for the first n components, landing exactly on Start or End
// at the ends of the first loop.
inline void InterpolateLinear(const TweenSlot& slot, int n, float eased, int64_t increments, float* out) {
    if (increments == 0 && eased == 1.0f) {
        for (int i = 0; i < n; ++i) out[i] = slot.End[i];
        return;
    }
    if (increments == 0 && eased == 0.0f) {
        for (int i = 0; i < n; ++i) out[i] = slot.Start[i];
        return;
    }
    const float progress = eased + static_cast<float>(increments);
    for (int i = 0; i < n; ++i) out[i] = slot.Start[i] + (slot.End[i] - slot.Start[i]) * progress;
}

// The rotation q applied n times (n may be 0), by scaling its angle.
Quaternion RepeatRotation(Quaternion q, int64_t n);

// Slerp from Start to End (the short way), then the whole-loop turns of incremental loops on top.
Quaternion InterpolateRotation(const TweenSlot& slot, float eased, int64_t increments);

}  // namespace halvorn::detail
