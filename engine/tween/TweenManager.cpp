/*
 * Keeps tweens in reusable slots addressed by index and generation, and moves them forward when
 * Advance is called. A handle resolves its pair before touching a slot, so one left over from an
 * earlier occupant finds nothing. Creation fills a slot and lists it in `_active`; Advance scales
 * the clock's delta, and UpdateIndependent waits out the delay, begins the slot and passes the new
 * time to StepTo, which writes the value through the slot's plugin and fires callbacks. Killing
 * and completing only mark a slot as dead; the sweep at the end of Advance frees it, so slot
 * references held across callbacks stay usable.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace halvorn {

namespace detail {

// Repeats a rotation by multiplying its angle, so the cost does not grow with n: 90 degrees with n
// = 3 becomes 270 degrees about the same axis.
Quaternion RepeatRotation(Quaternion q, int64_t n) {
    if (n == 0) {
        return Quaternion::Identity();
    }
    q = q.Normalized();
    // q and -q are the same rotation. Taking the one with w >= 0 keeps the angle below within 0 to
    // 180 degrees.
    if (q.w < 0.0f) {
        q = {-q.x, -q.y, -q.z, -q.w};
    }
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // With almost no rotation the vector part is too short to give an axis, and repeating it would
    // still be close to nothing.
    if (sinHalf < 1e-7f) {
        return Quaternion::Identity();
    }
    // atan2 gives half the angle and stays accurate for small rotations, where an arc cosine of w
    // would not. With sinHalf and w both 0.7071 it gives 45 degrees, doubled to 90.
    const float degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::RAD2DEG;
    return Quaternion::AngleAxis(degrees * static_cast<float>(n), Vector3{q.x, q.y, q.z});
}

// Interpolates within one loop, then puts the whole change of the `increments` earlier loops in
// front of it.
Quaternion InterpolateRotation(const TweenSlot& slot, float eased, int64_t increments) {
    const Quaternion start = LoadQuaternion(slot.Start);
    const Quaternion end = LoadQuaternion(slot.End);
    // The exact ends skip the slerp, so a finished tween lands on the stored value without
    // rounding. An eased value beyond 0 to 1, as overshooting eases give, goes on to the unclamped
    // slerp.
    if (increments == 0 && eased == 1.0f) {
        return end;
    }
    if (increments == 0 && eased == 0.0f) {
        return start;
    }
    const Quaternion within = Quaternion::SlerpUnclamped(start, end, eased);
    if (increments == 0) {
        return within;
    }
    // `end * Inverse(start)` is the change that takes start to end when multiplied from the left.
    // With one increment and eased at 0 the result is therefore `end`, exactly where the loop
    // before stopped, and there is no jump between loops.
    return (RepeatRotation(end * Quaternion::Inverse(start), increments) * within).Normalized();
}

}  // namespace detail

namespace {

using detail::NO_SLOT;
using detail::SlotState;
using detail::TweenPlugin;
using detail::TweenSlot;

// Frame deltas are floats summed over many updates; an end that lies within this much of the summed
// time counts as reached, so a 1 s tween stepped by 0.1 s ends on the 10th step and not the 11th.
constexpr double TIME_EPSILON = 1e-5;

constexpr size_t PREFETCH_AHEAD = 4;

// Chooses the loader by value type, which lets LinearValue::Apply be written once for all of them.
template <class T>
T LoadAs(const float* v);
template <>
float LoadAs<float>(const float* v) {
    return v[0];
}
template <>
Vector2 LoadAs<Vector2>(const float* v) {
    return detail::LoadVector2(v);
}
template <>
Vector3 LoadAs<Vector3>(const float* v) {
    return detail::LoadVector3(v);
}
template <>
Color LoadAs<Color>(const float* v) {
    return detail::LoadColor(v);
}

// Value tweens of floats, vectors and colours: each component on its own straight line.
template <class T, int N>
struct LinearValue {
    // Reads the start at the moment of the call, not at creation, so changes made to the value
    // during the delay are picked up.
    static void Begin(TweenSlot& slot) {
        const auto* getter = std::get_if<std::function<T()>>(&slot.Getter);
        if (getter && *getter) {
            detail::Store(slot.Start, (*getter)());
        } else {
            // Value(from, to): the start was given, not read.
            for (int i = 0; i < N; ++i) slot.Start[i] = slot.Param[i];
        }
        for (int i = 0; i < N; ++i) {
            // With start 2 and a given end of 3, a relative tween runs to 5 (change 3) and an
            // absolute one to 3 (change 1).
            slot.End[i] = slot.Relative ? slot.Start[i] + slot.EndParam[i] : slot.EndParam[i];
            slot.Change[i] = slot.End[i] - slot.Start[i];
        }
    }
    // Straight-line length of the change, used to turn a speed into a duration: a change of (3, 4,
    // 0) is 5 units long. It needs Begin to have filled Change first.
    static float Distance(const TweenSlot& slot) {
        float sum = 0.0f;
        for (int i = 0; i < N; ++i) sum += slot.Change[i] * slot.Change[i];
        return std::sqrt(sum);
    }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        // Four floats fit the widest type handled here, a colour.
        float value[4];
        detail::InterpolateLinear(slot, N, eased, increments, value);
        const auto* setter = std::get_if<std::function<void(T)>>(&slot.Setter);
        if (setter && *setter) {
            (*setter)(LoadAs<T>(value));
        }
    }
};

// Rotations keep only Start and End. Change is left unused, because the path between them is a
// slerp and not a line per component.
struct RotationValue {
    static void Begin(TweenSlot& slot) {
        const auto* getter = std::get_if<std::function<Quaternion()>>(&slot.Getter);
        // Without a getter the tween starts from no rotation. Both ends are normalised because the
        // slerp and the inverse work on unit quaternions.
        const Quaternion start = getter && *getter ? (*getter)().Normalized() : Quaternion::Identity();
        const Quaternion end = detail::LoadQuaternion(slot.EndParam).Normalized();
        detail::Store(slot.Start, start);
        // The order of the product matters, since rotations do not commute: the relative offset
        // stands to the right of the start.
        detail::Store(slot.End, slot.Relative ? (start * end).Normalized() : end);
    }
    static float Distance(const TweenSlot& slot) {
        // An angle, which is why the speed of a speed-based rotation counts in degrees per second.
        return Quaternion::Angle(detail::LoadQuaternion(slot.Start), detail::LoadQuaternion(slot.End));
    }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        const auto* setter = std::get_if<std::function<void(Quaternion)>>(&slot.Setter);
        if (setter && *setter) {
            (*setter)(detail::InterpolateRotation(slot, eased, increments));
        }
    }
};

// Delayed calls and sequences carry no value of their own.
struct NoValue {
    static void Begin(TweenSlot&) {}
    static float Distance(const TweenSlot&) { return 0.0f; }
    static void Apply(TweenSlot&, float, float, int64_t) {}
};

// One constant table of functions per kind of value. It lives as long as the program, so a slot
// can simply keep a pointer to it.
template <class Kind>
constexpr TweenPlugin PLUGIN_OF = {&Kind::Begin, &Kind::Distance, &Kind::Apply};

// These are references to the shared tables, not copies, so CreateTween takes the address of the
// one table.
constexpr const TweenPlugin& FLOAT_PLUGIN = PLUGIN_OF<LinearValue<float, 1>>;
constexpr const TweenPlugin& VECTOR2_PLUGIN = PLUGIN_OF<LinearValue<Vector2, 2>>;
constexpr const TweenPlugin& VECTOR3_PLUGIN = PLUGIN_OF<LinearValue<Vector3, 3>>;
constexpr const TweenPlugin& COLOR_PLUGIN = PLUGIN_OF<LinearValue<Color, 4>>;
constexpr const TweenPlugin& QUATERNION_PLUGIN = PLUGIN_OF<RotationValue>;
constexpr const TweenPlugin& NO_VALUE_PLUGIN = PLUGIN_OF<NoValue>;

// Written as a "greater than" test so that NaN also becomes 0.
float NonNegative(float value) {
    return value > 0.0f ? value : 0.0f;
}

// Where `elapsed` falls within its loop. What is left of a loop after rounding within the tolerance is
// summing noise, not time, so it counts as the loop's very start.
double PositionInLoop(double elapsed, double loop, double duration) {
    // With a duration of 1, an elapsed time of 0.999995 already counts as loop 1, which gives a
    // position of -0.000005; it is snapped to 0 so progress never goes negative. The upper bound
    // keeps progress at 1 or below.
    const double position = elapsed - loop * duration;
    return position < TIME_EPSILON ? 0.0 : std::min(position, duration);
}

}  // namespace

// ---- handles -------------------------------------------------------------------------------------

template <class Derived>
Derived& TweenOptions<Derived>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // Every setter follows this pattern: resolve, do nothing if that fails, return the handle so
    // the chain goes on. ResolveAlive also refuses a tween that is completing, so options can no
    // longer change from inside its own OnComplete.
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->EaseType = ease;
        slot->Overshoot = overshootOrAmplitude;
        slot->Period = period;
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetDelay(float seconds) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        // Once the tween has begun, the delay has already been measured and spent, so a new one is
        // ignored.
        if (!slot->Started) {
            slot->Delay = NonNegative(seconds);
        }
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetLoops(int loops, LoopType type) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        // Any negative count becomes -1, and 0 becomes 1. StepTo reads the count on each step, so
        // lowering it to or below the loops already done ends a running tween on its next step.
        slot->Loops = loops < 0 ? -1 : std::max(1, loops);
        slot->Loop = type;
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetRelative(bool relative) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        // The flag is read when the start is captured, so changing it later would have no effect
        // on the end value.
        if (!slot->Started && !slot->IsSequence) {
            slot->Relative = relative;
        }
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetSpeedBased(bool speedBased) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        // A sequence's child has its duration settled when it is added, and the layout after it
        // depends on that, so the flag is locked once there is an owner.
        if (!slot->Started && !slot->IsSequence && slot->Owner == NO_SLOT) {
            slot->SpeedBased = speedBased;
        }
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetTimeScale(float scale) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->TimeScale = NonNegative(scale);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetClock(TweenClock clock) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->Clock = clock;
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::SetTarget(const void* target) {
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        // Goes through LinkTarget so that the slot's target and the per-target lists always agree.
        // A null target only takes the tween off its list.
        _manager->LinkTarget(_index, target);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::OnStart(std::function<void()> callback) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->OnStart = std::move(callback);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->OnUpdate = std::move(callback);
        // Mirrors whether OnUpdate is set, so the common path in StepTo can test a plain flag.
        // Code that changes OnUpdate has to change the flag with it.
        slot->HasOnUpdate = static_cast<bool>(slot->OnUpdate);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->OnStepComplete = std::move(callback);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::OnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->OnComplete = std::move(callback);
    }
    return Self();
}

template <class Derived>
Derived& TweenOptions<Derived>::OnKill(std::function<void()> callback) {
    if (TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr) {
        slot->OnKill = std::move(callback);
    }
    return Self();
}

template <class Derived>
bool TweenOptions<Derived>::IsActive() const {
    return _manager && _manager->ResolveAlive(_index, _generation);
}

template <class Derived>
bool TweenOptions<Derived>::IsPlaying() const {
    const TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr;
    // Looks at time scales only, so a tween still waiting out its delay counts as playing.
    return slot && !_manager->IsSequencePaused(*slot);
}

template <class Derived>
void TweenOptions<Derived>::Kill() {
    if (_manager && _manager->ResolveAlive(_index, _generation)) {
        _manager->KillSlot(_index);
    }
}

template <class Derived>
float TweenOptions<Derived>::Elapsed() const {
    // Resolve, unlike ResolveAlive, also finds a tween that is completing, so its times and loop
    // count can still be read inside OnComplete. In OnKill the slot is already dead and they read
    // 0.
    const TweenSlot* slot = _manager ? _manager->Resolve(_index, _generation) : nullptr;
    return slot && slot->State != SlotState::Dead ? static_cast<float>(slot->Elapsed) : 0.0f;
}

template <class Derived>
float TweenOptions<Derived>::Duration() const {
    const TweenSlot* slot = _manager ? _manager->Resolve(_index, _generation) : nullptr;
    return slot && slot->State != SlotState::Dead ? slot->Duration : 0.0f;
}

template <class Derived>
int TweenOptions<Derived>::CompletedLoops() const {
    const TweenSlot* slot = _manager ? _manager->Resolve(_index, _generation) : nullptr;
    if (!slot || slot->State == SlotState::Dead) {
        return 0;
    }
    // The count is kept in 64 bits and capped here, because a short endless loop can pass the
    // range of int.
    return static_cast<int>(std::min<int64_t>(slot->CompletedLoops, std::numeric_limits<int>::max()));
}

template <class Derived>
float TweenOptions<Derived>::TimeScale() const {
    const TweenSlot* slot = _manager ? _manager->ResolveAlive(_index, _generation) : nullptr;
    return slot ? slot->TimeScale : 0.0f;
}

// The method bodies live in this source and not in the header, so every type derived from
// TweenOptions needs its own line here or its calls will not link.
template class TweenOptions<TweenHandle>;
template class TweenOptions<Sequence>;

// ---- creation ------------------------------------------------------------------------------------

TweenManager::TweenManager() : _random(1) {}

TweenManager::~TweenManager() = default;

void TweenManager::SetSeed(uint64_t seed) {
    _random.Reseed(seed);
}

// Finds the slot in any state but Free, so dead slots not yet swept are returned too. The
// generation goes up each time a slot is freed, which makes handles to earlier occupants fail
// here.
TweenSlot* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= _slotCount) {
        return nullptr;
    }
    TweenSlot& slot = Slot(index);
    return slot.Generation == generation && slot.State != SlotState::Free ? &slot : nullptr;
}

TweenSlot* TweenManager::ResolveAlive(uint32_t index, uint32_t generation) const {
    TweenSlot* slot = Resolve(index, generation);
    return slot && slot->State == SlotState::Alive ? slot : nullptr;
}

// Takes the most recently freed slot first and grows only when there is none. The vector holds
// pointers to blocks, so growing it moves the pointers and not the slots; references stay valid
// when a callback creates tweens. A reused slot still carries old data, which CreateTween
// overwrites.
uint32_t TweenManager::AllocateSlot() {
    if (_freeHead != NO_SLOT) {
        const uint32_t index = _freeHead;
        _freeHead = Slot(index).NextFree;
        return index;
    }
    if (_slotCount == _blocks.size() * BLOCK_SIZE) {
        _blocks.push_back(std::make_unique<Block>());
    }
    return _slotCount++;
}

void TweenManager::FreeSlot(uint32_t index) {
    TweenSlot& slot = Slot(index);
    // Children left the active list when they joined the sequence, so this is where they get
    // freed. It has to happen before the items are cleared.
    for (const detail::SequenceItem& item : slot.Items) {
        if (item.Child != NO_SLOT) {
            FreeSlot(item.Child);
        }
    }
    slot.Items.clear();
    // Emptying the functions here releases whatever they captured now instead of when the slot is
    // reused.
    slot.Setter = std::monostate{};
    slot.Getter = std::monostate{};
    slot.OnUpdate = nullptr;
    slot.HasOnUpdate = false;
    slot.OnStart = nullptr;
    slot.OnStepComplete = nullptr;
    slot.OnComplete = nullptr;
    slot.OnKill = nullptr;
    slot.State = SlotState::Free;
    // From here on every handle to the old tween fails to resolve.
    ++slot.Generation;
    slot.NextFree = _freeHead;
    _freeHead = index;
}

// Sets up a slot that may have had another tween in it, so a new field in TweenSlot needs a reset
// here. The callbacks, accessors and items are not reset because FreeSlot leaves them empty, and
// the generation is kept because it tells this tween from the last one.
TweenHandle TweenManager::CreateTween(const TweenPlugin& plugin, float duration) {
    const uint32_t index = AllocateSlot();
    TweenSlot& slot = Slot(index);
    slot.Plugin = &plugin;
    slot.State = SlotState::Alive;
    slot.Started = false;
    slot.IsSequence = false;
    slot.Relative = false;
    slot.SpeedBased = false;
    slot.EaseType = DEFAULT_EASE;
    slot.Loop = LoopType::Restart;
    slot.Clock = TweenClock::Game;
    slot.Mode = 0;
    slot.Owner = NO_SLOT;
    slot.Loops = 1;
    slot.CompletedLoops = 0;
    // A tween made between updates carries the last serial, which the next Advance has moved past,
    // so it runs then. One made inside a callback carries the current serial.
    slot.BornSerial = static_cast<uint32_t>(_serial);
    slot.TimeScale = 1.0f;
    slot.Delay = 0.0f;
    slot.Duration = duration;
    // Keeps the number as it was given. For a speed-based tween it is a speed, and Duration gets
    // replaced by the time worked out from it.
    slot.DurationParam = duration;
    slot.Overshoot = DEFAULT_OVERSHOOT;
    slot.Period = 0.0f;
    slot.DelayElapsed = 0.0;
    slot.Elapsed = 0.0;
    slot.LoopStart = 0.0;
    std::fill(std::begin(slot.Start), std::end(slot.Start), 0.0f);
    std::fill(std::begin(slot.End), std::end(slot.End), 0.0f);
    std::fill(std::begin(slot.Change), std::end(slot.Change), 0.0f);
    std::fill(std::begin(slot.EndParam), std::end(slot.EndParam), 0.0f);
    std::fill(std::begin(slot.Param), std::end(slot.Param), 0.0f);
    slot.Seed = 0;
    slot.Object = nullptr;
    slot.Target = nullptr;
    slot.TargetPrev = NO_SLOT;
    slot.TargetNext = NO_SLOT;
    slot.NextFree = NO_SLOT;
    slot.LastAppendStart = 0.0;
    slot.Pass = 0;
    slot.Playhead = 0.0;
    // Appending keeps updates in creation order. It can also reallocate the list in the middle of
    // Advance, which is why that loop goes by index.
    _active.push_back(index);
    ++_liveCount;
    return TweenHandle(this, index, slot.Generation);
}

TweenManager::PluginTween TweenManager::CreatePluginTween(const TweenPlugin& plugin, float duration) {
    TweenHandle handle = CreateTween(plugin, duration);
    return {handle, &Slot(handle._index)};
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    // Nothing is read or written yet: the getter first runs when the start is captured. The other
    // overloads differ only in the plugin and value type.
    TweenHandle handle = CreateTween(FLOAT_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Getter = std::move(getter);
    slot.Setter = std::move(setter);
    detail::Store(slot.EndParam, end);
    return handle;
}

TweenHandle TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                             Vector2 end, float duration) {
    TweenHandle handle = CreateTween(VECTOR2_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Getter = std::move(getter);
    slot.Setter = std::move(setter);
    detail::Store(slot.EndParam, end);
    return handle;
}

TweenHandle TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             Vector3 end, float duration) {
    TweenHandle handle = CreateTween(VECTOR3_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Getter = std::move(getter);
    slot.Setter = std::move(setter);
    detail::Store(slot.EndParam, end);
    return handle;
}

TweenHandle TweenManager::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                             Quaternion end, float duration) {
    TweenHandle handle = CreateTween(QUATERNION_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Getter = std::move(getter);
    slot.Setter = std::move(setter);
    detail::Store(slot.EndParam, end);
    return handle;
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                             float duration) {
    TweenHandle handle = CreateTween(COLOR_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Getter = std::move(getter);
    slot.Setter = std::move(setter);
    detail::Store(slot.EndParam, end);
    return handle;
}

TweenHandle TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenHandle handle = CreateTween(FLOAT_PLUGIN, duration);
    TweenSlot& slot = Slot(handle._index);
    slot.Setter = std::move(onValue);
    // No getter is set, which is what makes LinearValue::Begin take its start from Param.
    slot.Param[0] = from;
    slot.EndParam[0] = to;
    return handle;
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, TweenClock clock) {
    // A tween of zero length: the time is spent in the delay, then StepTo finishes it on the step
    // in which it begins. The callback sits in OnComplete, so setting OnComplete on the returned
    // handle replaces it, and killing the handle cancels it.
    TweenHandle handle = CreateTween(NO_VALUE_PLUGIN, 0.0f);
    TweenSlot& slot = Slot(handle._index);
    slot.Delay = NonNegative(seconds);
    slot.Clock = clock;
    slot.OnComplete = std::move(callback);
    return handle;
}

Sequence TweenManager::CreateSequence() {
    TweenHandle handle = CreateTween(NO_VALUE_PLUGIN, 0.0f);
    TweenSlot& slot = Slot(handle._index);
    slot.IsSequence = true;
    slot.EaseType = Ease::Linear;
    return Sequence(this, handle._index, handle._generation);
}

// ---- targets -------------------------------------------------------------------------------------

void TweenManager::LinkTarget(uint32_t index, const void* target) {
    // Leaving the old list first means a tween is on one list at most, also when the same target
    // is set twice.
    UnlinkTarget(index);
    if (!target) {
        return;
    }
    TweenSlot& slot = Slot(index);
    // New tweens go to the front. After linking A and then B the map holds B, B's next is A and
    // A's previous is B.
    auto [head, inserted] = _targetHeads.try_emplace(target, index);
    if (!inserted) {
        slot.TargetNext = head->second;
        Slot(head->second).TargetPrev = index;
        head->second = index;
    }
    slot.TargetPrev = NO_SLOT;
    slot.Target = target;
}

void TweenManager::UnlinkTarget(uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (!slot.Target) {
        return;
    }
    // Three cases: inside the list the neighbour before is joined to the one after; at its head
    // the map moves on to the next tween; a tween alone takes its map entry with it.
    if (slot.TargetPrev != NO_SLOT) {
        Slot(slot.TargetPrev).TargetNext = slot.TargetNext;
    } else if (slot.TargetNext != NO_SLOT) {
        _targetHeads[slot.Target] = slot.TargetNext;
    } else {
        _targetHeads.erase(slot.Target);
    }
    if (slot.TargetNext != NO_SLOT) {
        Slot(slot.TargetNext).TargetPrev = slot.TargetPrev;
    }
    slot.Target = nullptr;
    slot.TargetPrev = NO_SLOT;
    slot.TargetNext = NO_SLOT;
}

bool TweenManager::IsTweening(const void* target) const {
    // Empty lists are removed from the map, so finding an entry is enough. Tweens still in their
    // delay count too.
    return target && _targetHeads.find(target) != _targetHeads.end();
}

// ---- killing -------------------------------------------------------------------------------------

void TweenManager::MarkDead(uint32_t index) {
    // Ends the tween without freeing it: the slot keeps its data and callbacks until the sweep in
    // Advance, so code still running on it can finish.
    TweenSlot& slot = Slot(index);
    slot.State = SlotState::Dead;
    _needsCompaction = true;
    --_liveCount;
    UnlinkTarget(index);
}

// Expects the slot to be marked dead already. Children are killed first, so their OnKill runs
// before the sequence's own.
void TweenManager::FireKillCallbacks(uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (slot.IsSequence) {
        // The item list cannot change any more (the sequence is dead), so walking it by index is safe.
        for (size_t i = 0; i < slot.Items.size(); ++i) {
            const uint32_t child = slot.Items[i].Child;
            if (child != NO_SLOT && Slot(child).State == SlotState::Alive) {
                KillSlot(child);
            }
        }
    }
    FireOnce(Slot(index).OnKill);
}

void TweenManager::KillSlot(uint32_t index) {
    if (Slot(index).State != SlotState::Alive) {
        return;
    }
    // Marking comes before the callbacks, so a Kill from inside OnKill finds the tween dead and
    // returns instead of firing again.
    MarkDead(index);
    FireKillCallbacks(index);
}

int TweenManager::KillTweensOf(const void* target) {
    auto found = target ? _targetHeads.find(target) : _targetHeads.end();
    if (found == _targetHeads.end()) {
        return 0;
    }
    const uint32_t head = found->second;
    // Dropping the entry first means that a tween started on the same target by an OnKill gets a
    // fresh list and survives.
    _targetHeads.erase(found);
    // Everything on the list dies before any OnKill runs, so a callback sees the whole batch as gone. The
    // list is private from here on: nothing else can reach these slots' links, and none is freed before
    // the next Advance.
    int count = 0;
    for (uint32_t i = head; i != NO_SLOT; i = Slot(i).TargetNext) {
        TweenSlot& slot = Slot(i);
        slot.State = SlotState::Dead;
        // With the target cleared, UnlinkTarget does nothing for this slot and cannot disturb a
        // newer list of the same target. The next link stays in place for the second pass.
        slot.Target = nullptr;
        --_liveCount;
        ++count;
        _needsCompaction = true;
    }
    for (uint32_t i = head; i != NO_SLOT;) {
        TweenSlot& slot = Slot(i);
        // Read before the links are cleared and the callback runs.
        const uint32_t next = slot.TargetNext;
        slot.TargetPrev = NO_SLOT;
        slot.TargetNext = NO_SLOT;
        FireKillCallbacks(i);
        i = next;
    }
    // Counts the tweens on the target's list, not the children that died along with a sequence on
    // it.
    return count;
}

int TweenManager::KillAll() {
    const int before = _liveCount;
    const uint32_t count = _slotCount;
    for (uint32_t i = 0; i < count; ++i) {
        TweenSlot& slot = Slot(i);
        // Children are left to their sequence, whose kill reaches them. They still count in the
        // result, because each one lowers `_liveCount` as it dies.
        if (slot.State == SlotState::Alive && slot.Owner == NO_SLOT) {
            KillSlot(i);
        }
    }
    // Anything OnKill started lives on; only what was alive before counts.
    return std::max(0, before - _liveCount);
}

// ---- callbacks -----------------------------------------------------------------------------------

// The callback runs from a local so that it may replace itself on the handle without destroying the
// code that is running; slots never move and are only freed between updates, so the reference stays valid.
bool TweenManager::Fire(std::function<void()>& callback) {
    if (!callback) {
        return false;
    }
    std::function<void()> running = std::move(callback);
    running();
    // If the callback did not install a replacement, the original goes back so that it can run on
    // the next update or loop.
    if (!callback) {
        callback = std::move(running);
    }
    return true;
}

// For callbacks that end a tween's life: the function and what it captured are destroyed on return
// instead of being put back.
bool TweenManager::FireOnce(std::function<void()>& callback) {
    if (!callback) {
        return false;
    }
    std::function<void()> running = std::move(callback);
    running();
    return true;
}

// ---- advancing -----------------------------------------------------------------------------------

void TweenManager::Advance(float gameDelta, float realDelta) {
    // A nested call would sweep the list and free slots that the outer loop and the running
    // callback still use.
    if (_advancing) {
        Log::Warning("Tweens were advanced from inside a tween callback; the call was ignored");
        return;
    }
    _advancing = true;
    ++_serial;
    // Negative and NaN deltas become 0, so time never runs backwards.
    const double game = gameDelta > 0.0f ? gameDelta : 0.0;
    const double real = realDelta > 0.0f ? realDelta : 0.0;
    // Tweens started during this loop sit past `count` (and carry this serial); they first move next time.
    const auto serial = static_cast<uint32_t>(_serial);
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + PREFETCH_AHEAD < count) {
            // Slots are far apart in memory; asking for the lines an update reads a few tweens early hides
            // most of the wait on them.
            const auto* ahead = reinterpret_cast<const char*>(&Slot(_active[i + PREFETCH_AHEAD]));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        const uint32_t index = _active[i];
        TweenSlot& slot = Slot(index);
        // Dead tweens stay listed until the sweep, and a sequence's children stay listed until
        // then too, though their sequence moves them.
        if (slot.State != SlotState::Alive || slot.Owner != NO_SLOT || slot.BornSerial == serial) {
            continue;
        }
        const double delta = (slot.Clock == TweenClock::Real ? real : game) * slot.TimeScale;
        // A paused tween is left out completely: its delay does not run and OnUpdate does not
        // fire.
        if (!(delta > 0.0)) {
            continue;
        }
        UpdateIndependent(index, delta);
    }
    _advancing = false;
    if (!_needsCompaction) {
        return;
    }
    _needsCompaction = false;
    // Drop finished entries in place, keeping creation order. Children of sequences leave the list too:
    // their sequence drives them and frees them with itself.
    size_t kept = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        const uint32_t index = _active[i];
        TweenSlot& slot = Slot(index);
        // A freed sequence may have freed children listed further on, so Free has to be skipped
        // here. A dead child is skipped as well; freeing it here and again through its sequence
        // would put the slot on the free list twice.
        if (slot.State == SlotState::Free || slot.Owner != NO_SLOT) {
            continue;
        }
        if (slot.State == SlotState::Dead) {
            FreeSlot(index);
            continue;
        }
        _active[kept++] = index;
    }
    _active.resize(kept);
}

void TweenManager::UpdateIndependent(uint32_t index, double delta) {
    TweenSlot& slot = Slot(index);
    if (!slot.Started) {
        slot.DelayElapsed += delta;
        if (slot.DelayElapsed + TIME_EPSILON < slot.Delay) {
            return;
        }
        // Time beyond the delay goes into the first step. With a delay of 1 s and steps of 0.3 s,
        // the fourth step reaches 1.2 s and the tween starts 0.2 s in. The lower bound covers an
        // end reached only within the tolerance.
        delta = std::max(0.0, slot.DelayElapsed - slot.Delay);
        // False means OnStart killed the tween.
        if (!BeginSlot(index, true)) {
            return;
        }
    }
    if (StepTo(index, slot.Elapsed + delta) == StepResult::Finished) {
        Complete(index);
    }
}

void TweenManager::CaptureStart(TweenSlot& slot) {
    slot.Plugin->Begin(slot);
    if (slot.SpeedBased) {
        const float distance = slot.Plugin->Distance(slot);
        // 10 units at a speed of 4 per second take 2.5 s. A speed of 0 or less gives a duration of
        // 0, and the tween finishes as soon as it begins.
        slot.Duration = slot.DurationParam > 0.0f ? distance / slot.DurationParam : 0.0f;
    }
}

bool TweenManager::BeginSlot(uint32_t index, bool fireOnStart) {
    TweenSlot& slot = Slot(index);
    // Set first, so that options settled at the start are already locked when OnStart runs. The
    // start value is captured before OnStart too, so a callback that changes the value does not
    // move the start.
    slot.Started = true;
    slot.Elapsed = 0.0;
    slot.LoopStart = 0.0;
    slot.CompletedLoops = 0;
    if (slot.IsSequence) {
        slot.Pass = 0;
        slot.Playhead = 0.0;
        ResetPass(index);
    } else {
        CaptureStart(slot);
    }
    if (fireOnStart) {
        // Fire puts the callback back, which lets a child's OnStart run again on a later pass of
        // its sequence.
        Fire(slot.OnStart);
    }
    return slot.State == SlotState::Alive;
}

// Writes the value for progress t in a loop counted from 0. In Yoyo, loop 1 at t = 0.25 becomes
// progress 0.75, and easing is applied after the reversal, so the way back retraces the same
// curve.
void TweenManager::WriteAt(uint32_t index, int64_t loop, float t) {
    TweenSlot& slot = Slot(index);
    const bool backward = slot.Loop == LoopType::Yoyo && (loop & 1) != 0;
    const int64_t increments = slot.Loop == LoopType::Incremental ? loop : 0;
    const float raw = backward ? 1.0f - t : t;
    slot.Plugin->Apply(slot, raw, EvaluateEase(slot.EaseType, raw, slot.Overshoot, slot.Period), increments);
}

// Writes the end with progress and ease set to exactly 0 or 1 instead of evaluating the ease, so
// rounding cannot leave the value slightly off.
void TweenManager::WriteFinal(uint32_t index) {
    TweenSlot& slot = Slot(index);
    // Endless tweens and those without length count as a single play.
    const int64_t loops = slot.Duration > 0.0f && slot.Loops > 0 ? slot.Loops : 1;
    if (slot.IsSequence) {
        SequenceGoTo(index, loops - 1, std::max(0.0f, slot.Duration));
        return;
    }
    switch (slot.Loop) {
        case LoopType::Yoyo:
            // An even number of Yoyo loops ends back at the start value: 2 loops finish at the
            // start, 3 at the end.
            if ((loops & 1) == 0) {
                slot.Plugin->Apply(slot, 0.0f, 0.0f, 0);
            } else {
                slot.Plugin->Apply(slot, 1.0f, 1.0f, 0);
            }
            break;
        case LoopType::Incremental:
            // With 3 loops this is two whole earlier changes plus the full one of the last loop.
            slot.Plugin->Apply(slot, 1.0f, 1.0f, loops - 1);
            break;
        case LoopType::Restart:
            slot.Plugin->Apply(slot, 1.0f, 1.0f, 0);
            break;
    }
}

// Places the value for a given time without firing the slot's callbacks or touching its Elapsed,
// LoopStart and CompletedLoops, which StepTo does.
void TweenManager::WriteAtElapsed(uint32_t index, double elapsed) {
    TweenSlot& slot = Slot(index);
    const double duration = slot.Duration;
    if (!(duration > 0.0) || (slot.Loops >= 0 && elapsed + TIME_EPSILON >= duration * slot.Loops)) {
        WriteFinal(index);
        return;
    }
    // With a duration of 2 and 5 s elapsed this is loop 2, 1 s in, so t = 0.5.
    const double loop = std::floor((elapsed + TIME_EPSILON) / duration);
    WriteAt(index, static_cast<int64_t>(loop),
            static_cast<float>(PositionInLoop(elapsed, loop, duration) / duration));
}

// Moves the tween to an absolute time. The value is written first, then OnUpdate fires once, then
// OnStepComplete once per loop passed. Setters and callbacks may kill the tween, so its state is
// checked again after them, and Killed tells the caller not to complete it.
TweenManager::StepResult TweenManager::StepTo(uint32_t index, double elapsed) {
    TweenSlot& slot = Slot(index);
    const auto alive = [&slot] { return slot.State == SlotState::Alive; };
    slot.Elapsed = elapsed;
    const double duration = slot.Duration;
    // Most updates stay inside the current loop: no division into loops, no loop callbacks.
    const double within = elapsed - slot.LoopStart;
    // Sequences never take this path, since they have to go through SequenceGoTo on every step.
    // The loop check sends a tween whose loop count was lowered while running to the finishing
    // code below.
    if (within + TIME_EPSILON < duration && !slot.IsSequence &&
        (slot.Loops < 0 || slot.CompletedLoops < slot.Loops)) {
        WriteAt(index, slot.CompletedLoops,
                within < TIME_EPSILON ? 0.0f : static_cast<float>(within / duration));
        if (slot.HasOnUpdate) {
            Fire(slot.OnUpdate);
        }
        return alive() ? StepResult::Running : StepResult::Killed;
    }
    int64_t reached = 0;
    bool finished = !(duration > 0.0);
    if (!finished) {
        // Capped so that a huge step on a tiny forever-loop cannot overflow the count.
        reached = static_cast<int64_t>(std::min(std::floor((elapsed + TIME_EPSILON) / duration), 1e15));
        finished = slot.Loops >= 0 && reached >= slot.Loops;
    }
    if (finished) {
        // The same rule as in WriteFinal, so the loops reported match the value written.
        const int64_t loops = !(duration > 0.0) || slot.Loops < 0 ? 1 : slot.Loops;
        WriteFinal(index);
        if (!alive()) {
            return StepResult::Killed;
        }
        Fire(slot.OnUpdate);
        // A step that jumps over several loops still reports each one. The count goes up before
        // the callback, so the callback reads a number that includes the loop that just ended.
        while (alive() && slot.CompletedLoops < loops) {
            ++slot.CompletedLoops;
            Fire(slot.OnStepComplete);
        }
        return alive() ? StepResult::Finished : StepResult::Killed;
    }
    // Computed from the loop number, not added up, so rounding errors do not build up over many
    // loops. With a duration of 0.5, a step from 0.4 to 1.3 reaches loop 2, sets this to 1.0,
    // leaves a position of 0.3 and fires OnStepComplete twice.
    slot.LoopStart = static_cast<double>(reached) * duration;
    const double position = PositionInLoop(elapsed, static_cast<double>(reached), duration);
    if (slot.IsSequence) {
        if (!SequenceGoTo(index, reached, position)) {
            return StepResult::Killed;
        }
    } else {
        WriteAt(index, reached, static_cast<float>(position / duration));
    }
    if (!alive()) {
        return StepResult::Killed;
    }
    Fire(slot.OnUpdate);
    while (alive() && slot.CompletedLoops < reached) {
        ++slot.CompletedLoops;
        Fire(slot.OnStepComplete);
    }
    return alive() ? StepResult::Running : StepResult::Killed;
}

void TweenManager::Complete(uint32_t index) {
    TweenSlot& slot = Slot(index);
    // In this state the handle counts as inactive, so a Kill from OnComplete does nothing, while
    // its times can still be read.
    slot.State = SlotState::Completing;
    _needsCompaction = true;
    --_liveCount;
    // Unlinked before OnComplete, so a callback that calls KillTweensOf or starts the next tween
    // on the same target does not meet this one.
    UnlinkTarget(index);
    if (slot.IsSequence) {
        // Children still alive go first, so their OnKill runs before the sequence's OnComplete.
        for (size_t i = 0; i < slot.Items.size(); ++i) {
            const uint32_t child = slot.Items[i].Child;
            if (child != NO_SLOT && Slot(child).State == SlotState::Alive) {
                KillSlot(child);
            }
        }
    }
    FireOnce(slot.OnComplete);
    // Dead before OnKill, as after a kill, so the callback sees the same state either way.
    slot.State = SlotState::Dead;
    FireOnce(slot.OnKill);
}

bool TweenManager::IsSequencePaused(const TweenSlot& slot) const {
    if (!(slot.TimeScale > 0.0f)) {
        return true;
    }
    // A child stands still whenever its sequence does, even if its own scale is 1.
    return slot.Owner != NO_SLOT && !(Slot(slot.Owner).TimeScale > 0.0f);
}

}  // namespace halvorn
