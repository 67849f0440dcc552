/*
 * Builds tweens that move, turn, scale, punch or shake one Transform, and holds the maths that
 * plays them. A NodeTweens function picks a plugin and has Make fill a TweenSlot with the node,
 * the mode bits and the requested end; some then add extra parameters or a seed. The plugin's
 * Begin reads the node's pose into the slot, and its Apply works out a pose from the slot and a
 * progress value and writes it back. The kinds hold no state of their own, so Apply relies on a
 * Begin having filled the same slot.
 */
#include "engine/scene/NodeTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

namespace {

using detail::TweenPlugin;
using detail::TweenSlot;

// Mode bits of a node tween.
constexpr uint8_t LOCAL = 1;
// The three axis bits must stay next to each other in X, Y, Z order, because BeginVector finds the
// bit of axis i as AXIS_X << i (2, 4, 8).
constexpr uint8_t AXIS_X = 2;
constexpr uint8_t AXIS_Y = 4;
constexpr uint8_t AXIS_Z = 8;
constexpr uint8_t ALL_AXES = AXIS_X | AXIS_Y | AXIS_Z;
constexpr uint8_t ADD_IN_WORLD = 16;  // axis-add rotations: about the outer axes rather than the node's own
// The part sits above the flag bits, in the top three bits of the mode byte: ROTATION is stored as
// 2 << 5 = 64. A new flag would have to fit below this shift.
constexpr uint8_t PART_SHIFT = 5;     // punches and shakes: which part of the pose they move
enum Part : uint8_t { POSITION = 0, SCALE = 1, ROTATION = 2 };

// Punches and shakes are drawn as this many waypoints per second (at least two).
int WaypointCount(float vibrato, float duration) {
    // A vibrato of 10 over 0.5 s gives 5 waypoints; over 0.1 s it rounds to 1 and is raised to 2.
    // The upper cap keeps the conversion to int in range for very long or very fast tweens, and
    // the result is never below 2, so Fade can divide by it.
    const float count = std::round(vibrato * duration);
    return count > 2.0f ? static_cast<int>(std::min(count, 100000.0f)) : 2;
}

// The cast is right only because Make stores a Transform in Object for each tween built here.
Transform& NodeOf(const TweenSlot& slot) {
    return *static_cast<Transform*>(slot.Object);
}
bool IsLocal(const TweenSlot& slot) {
    return (slot.Mode & LOCAL) != 0;
}
// Undoes the shift made by MakePunch and MakeShake. Only meaningful for their slots; other tweens
// leave these bits zero, which would read as POSITION.
Part PartOf(const TweenSlot& slot) {
    return static_cast<Part>(slot.Mode >> PART_SHIFT);
}

// Reading and writing must use the same space, since the start taken here is later mixed with the
// end and written by WritePosition. A world tween therefore heads for its world end even if the
// parent moves, while a local one rides along with the parent.
Vector3 ReadPosition(const TweenSlot& slot) {
    return IsLocal(slot) ? NodeOf(slot).LocalPosition() : NodeOf(slot).Position();
}
void WritePosition(const TweenSlot& slot, Vector3 value) {
    if (IsLocal(slot)) {
        NodeOf(slot).SetLocalPosition(value);
    } else {
        NodeOf(slot).SetPosition(value);
    }
}
// Same pairing as for positions: the stored start is in the space that WriteRotation later writes.
Quaternion ReadRotation(const TweenSlot& slot) {
    return IsLocal(slot) ? NodeOf(slot).LocalRotation() : NodeOf(slot).Rotation();
}
void WriteRotation(const TweenSlot& slot, Quaternion value) {
    if (IsLocal(slot)) {
        NodeOf(slot).SetLocalRotation(value);
    } else {
        NodeOf(slot).SetRotation(value);
    }
}

// Euler angles as the node reports them ([0, 360)) moved into (-180, 180], so that an angle-wise tween
// back from a negative angle does not go round the long way.
float SignedDegrees(float degrees) {
    // 270 becomes -90, while 180 itself stays 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

float Length3(const float* v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}
// Distance for the kinds whose Begin fills Change. For a masked tween only the moving axes count,
// as the others have a change of zero; for a jump it is the straight line, without the arcs.
float ChangeLength(const TweenSlot& slot) {
    return Length3(slot.Change);
}
// Used by punches and shakes, which end where they started and so have no change to measure.
float EndParamLength(const TweenSlot& slot) {
    return Length3(slot.EndParam);
}

// Start read from the node, end given or relative, change in between; axes outside the mask stay put.
void BeginVector(TweenSlot& slot, Vector3 start) {
    // The start is stored for all three axes, also those that do not move, because their end is
    // copied from it.
    detail::Store(slot.Start, start);
    for (int i = 0; i < 3; ++i) {
        const bool moves = (slot.Mode & (AXIS_X << i)) != 0;
        // With a node at (2, 7, 1), MoveX to 5 gives the end (5, 7, 1) and the change (3, 0, 0);
        // the same tween made relative gives the end x = 7 and the change 5. The zeros that MoveX
        // passes for Y and Z are never used.
        slot.End[i] = !moves          ? slot.Start[i]
                      : slot.Relative ? slot.Start[i] + slot.EndParam[i]
                                      : slot.EndParam[i];
        slot.Change[i] = slot.End[i] - slot.Start[i];
    }
}

// Writes only the masked axes over whatever the node holds now, so that tweens of different axes (and
// other code) can move the same node together.
Vector3 Masked(const TweenSlot& slot, Vector3 current, const float* value) {
    // The current value comes in as a copy, so the unmasked axes go back to the node just as they
    // were read.
    if ((slot.Mode & AXIS_X) != 0) {
        current.x = value[0];
    }
    if ((slot.Mode & AXIS_Y) != 0) {
        current.y = value[1];
    }
    if ((slot.Mode & AXIS_Z) != 0) {
        current.z = value[2];
    }
    return current;
}

// Straight-line moves in world or local space, for all axes or a single one.
struct PositionKind {
    static void Begin(TweenSlot& slot) { BeginVector(slot, ReadPosition(slot)); }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        float value[3];
        detail::InterpolateLinear(slot, 3, eased, increments, value);
        // With all axes moving, nothing of the current position survives, so the read from the
        // node is skipped.
        const bool whole = (slot.Mode & ALL_AXES) == ALL_AXES;
        WritePosition(slot, whole ? detail::LoadVector3(value) : Masked(slot, ReadPosition(slot), value));
    }
};

// Works like PositionKind but always on the local scale, so the LOCAL bit plays no part here.
struct ScaleKind {
    static void Begin(TweenSlot& slot) { BeginVector(slot, NodeOf(slot).LocalScale()); }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        float value[3];
        detail::InterpolateLinear(slot, 3, eased, increments, value);
        const bool whole = (slot.Mode & ALL_AXES) == ALL_AXES;
        NodeOf(slot).SetLocalScale(whole ? detail::LoadVector3(value)
                                         : Masked(slot, NodeOf(slot).LocalScale(), value));
    }
};

// X and Z follow the ease while height follows plain time, so the arcs keep an even rhythm
// whatever the ease. All three axes are written without looking at the mask, which fits because
// both jump functions ask for all axes.
struct JumpKind {
    static void Begin(TweenSlot& slot) { BeginVector(slot, ReadPosition(slot)); }
    static void Apply(TweenSlot& slot, float t, float eased, int64_t increments) {
        // Writes the stored end itself, since start + change can miss it by a rounding error. Both
        // t and eased must be 1: an ease that has not reached 1 at this time still goes through
        // the formula below.
        if (increments == 0 && t == 1.0f && eased == 1.0f) {
            WritePosition(slot, detail::LoadVector3(slot.End));
            return;
        }
        if (increments == 0 && t == 0.0f && eased == 0.0f) {
            WritePosition(slot, detail::LoadVector3(slot.Start));
            return;
        }
        // Each counted increment shifts the path by one whole change: with increments = 2 and
        // eased = 0.25 the node is 2.25 changes from its start.
        const float across = eased + static_cast<float>(increments);
        const float along = t + static_cast<float>(increments);
        const float jumps = slot.Param[1];
        // The fraction within the current jump, 0 at take-off and close to 1 before landing. With
        // 2 jumps, t = 0.25 gives phase 0.5, the top of the first arc, and t = 0.75 the top of the
        // second.
        const float phase = t * jumps - std::floor(t * jumps);
        // A parabola that is 0 at phases 0 and 1 and exactly 1 at phase 0.5, so Param[0] is the
        // peak height above the straight line. At phase 0.25 it is 0.75.
        const float arc = 4.0f * phase * (1.0f - phase);
        WritePosition(slot, Vector3{slot.Start[0] + slot.Change[0] * across,
                                    slot.Start[1] + slot.Change[1] * along + slot.Param[0] * arc,
                                    slot.Start[2] + slot.Change[2] * across});
    }
};

// Shared by the kinds that store quaternions in Start and End. It honours the LOCAL bit, so their
// Begin must have read the start in that same space.
void ApplyRotation(TweenSlot& slot, float, float eased, int64_t increments) {
    WriteRotation(slot, detail::InterpolateRotation(slot, eased, increments));
}

// Angle between the two stored quaternions. It needs Start and End both filled, so it does not
// suit kinds that keep Euler angles or leave End alone.
float RotationDistance(const TweenSlot& slot) {
    return Quaternion::Angle(detail::LoadQuaternion(slot.Start), detail::LoadQuaternion(slot.End));
}

// To an Euler end, the short way.
struct FastRotationKind {
    // The end becomes a quaternion, which cannot hold whole turns: an end of 400 degrees about one
    // axis is the same as 40. Use EulerRotationKind where the extra turn has to show.
    static void Begin(TweenSlot& slot) {
        const Quaternion start = ReadRotation(slot);
        Vector3 end = detail::LoadVector3(slot.EndParam);
        if (slot.Relative) {
            // Relative adds angle by angle to the Euler form of the start: a start of 90 about Y
            // with an end of 30 aims at 120. This differs from QuaternionRotationKind, which
            // composes rotations.
            end += start.EulerAngles();
        }
        detail::Store(slot.Start, start);
        detail::Store(slot.End, Quaternion::Euler(end));
    }
};

// To a rotation given as such (or, for LookAt, worked out from the point when the tween begins).
struct QuaternionRotationKind {
    static void Begin(TweenSlot& slot) {
        const Quaternion start = ReadRotation(slot);
        // Normalized before use, so a caller's quaternion that is slightly off unit length does
        // not distort the rotation.
        const Quaternion end = detail::LoadQuaternion(slot.EndParam).Normalized();
        detail::Store(slot.Start, start);
        // A relative end is multiplied on the right, so it turns the node about its own axes as
        // they stand at the start.
        detail::Store(slot.End, slot.Relative ? (start * end).Normalized() : end);
    }
};

// Both rotation and position are read in world space, which matches the mode of 0 that LookAt
// passes. The direction is fixed here, so the end does not follow if the node moves during the
// tween. The relative flag is not consulted.
struct LookAtKind {
    static void Begin(TweenSlot& slot) {
        const Quaternion start = NodeOf(slot).Rotation();
        const Vector3 toPoint = detail::LoadVector3(slot.EndParam) - NodeOf(slot).Position();
        const Vector3 up = detail::LoadVector3(slot.Param);
        detail::Store(slot.Start, start);
        // Standing on the point leaves no direction to face; keep the current rotation.
        detail::Store(slot.End, toPoint.Normalized() == Vector3::Zero()
                                    ? start
                                    : Quaternion::LookRotation(toPoint, up));
    }
};

// Keeps three separate angles instead of quaternions, so a change may exceed 180 degrees or a full
// turn. Start and End hold degrees here, which is why it has its own Apply and is measured by
// ChangeLength.
struct EulerRotationKind {
    static void Begin(TweenSlot& slot) {
        const Vector3 angles = ReadRotation(slot).EulerAngles();
        slot.Start[0] = SignedDegrees(angles.x);
        slot.Start[1] = SignedDegrees(angles.y);
        slot.Start[2] = SignedDegrees(angles.z);
        for (int i = 0; i < 3; ++i) {
            slot.End[i] = slot.Relative ? slot.Start[i] + slot.EndParam[i] : slot.EndParam[i];
            // A node read at 270 starts from -90, so an end of 90 gives a change of 180 and an end
            // of 450 gives 540, one and a half turns.
            slot.Change[i] = slot.End[i] - slot.Start[i];
        }
    }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        float value[3];
        detail::InterpolateLinear(slot, 3, eased, increments, value);
        WriteRotation(slot, Quaternion::Euler(detail::LoadVector3(value)));
    }
};

// Turns by an amount instead of towards an end. End stays unset, and the relative flag makes no
// difference since the degrees are always added to the start.
struct AddRotationKind {
    static void Begin(TweenSlot& slot) {
        detail::Store(slot.Start, ReadRotation(slot));
        // Change is filled only so that ChangeLength can measure the turn; Apply scales EndParam
        // itself.
        for (int i = 0; i < 3; ++i) slot.Change[i] = slot.EndParam[i];
    }
    static void Apply(TweenSlot& slot, float, float eased, int64_t increments) {
        const Quaternion start = detail::LoadQuaternion(slot.Start);
        // Writes the stored start unaltered, free of the rounding that the multiplication and
        // normalizing would bring.
        if (increments == 0 && eased == 0.0f) {
            WriteRotation(slot, start);
            return;
        }
        // The angles are scaled before they become a quaternion, so large turns keep all their
        // revolutions: 720 degrees at eased 0.5 is one full turn. With 90 degrees, one increment
        // and eased 0.5 the amount is 135.
        const Quaternion added =
            Quaternion::Euler(detail::LoadVector3(slot.EndParam) * (eased + static_cast<float>(increments)));
        // The order picks the axes. Added on the left turns about the outer axes (the world's, or
        // the parent's for a local tween); added on the right turns about the node's own.
        WriteRotation(slot, ((slot.Mode & ADD_IN_WORLD) != 0 ? added * start : start * added).Normalized());
    }
};

// ---- punches and shakes --------------------------------------------------------------------------

// The pose part a punch or shake moves, as it was when the tween began (rotations keep the quaternion).
void BeginPart(TweenSlot& slot) {
    // Position and rotation are read as local values, without consulting the LOCAL bit; WritePart
    // writes the same ones.
    Transform& node = NodeOf(slot);
    switch (PartOf(slot)) {
        case POSITION:
            detail::Store(slot.Start, node.LocalPosition());
            break;
        case SCALE:
            detail::Store(slot.Start, node.LocalScale());
            break;
        case ROTATION:
            detail::Store(slot.Start, node.LocalRotation());
            break;
    }
}

// Writes the start plus an offset; no offset writes the start itself, bit for bit.
void WritePart(TweenSlot& slot, Vector3 offset, bool atRest) {
    // The pose is built from the stored start and not from the current one, so offsets never pile
    // up from one step to the next. It also means that other changes to this part of the pose are
    // overwritten while the tween runs.
    Transform& node = NodeOf(slot);
    switch (PartOf(slot)) {
        case POSITION:
            node.SetLocalPosition(atRest ? detail::LoadVector3(slot.Start)
                                         : detail::LoadVector3(slot.Start) + offset);
            break;
        case SCALE:
            node.SetLocalScale(atRest ? detail::LoadVector3(slot.Start)
                                      : detail::LoadVector3(slot.Start) + offset);
            break;
        case ROTATION: {
            const Quaternion start = detail::LoadQuaternion(slot.Start);
            // The offset is in Euler degrees and is applied about the node's own axes at the
            // start.
            node.SetLocalRotation(atRest ? start : (start * Quaternion::Euler(offset)).Normalized());
            break;
        }
    }
}

// Progress along a path of waypoints 0, W(1) .. W(count), 0 in equal steps; W gives waypoint i.
template <class Waypoint>
Vector3 AlongWaypoints(float progress, int count, Waypoint waypoint) {
    // Any index outside 1 .. count is the rest pose, which closes the path at both ends and keeps
    // the callback from being asked for waypoints that do not exist.
    const auto at = [&](int i) { return i <= 0 || i > count ? Vector3::Zero() : waypoint(i); };
    // There are count + 1 stretches between count waypoints and the two rests. With count 2,
    // progress 0.5 gives 1.5 steps: halfway from waypoint 1 to waypoint 2.
    const float steps = progress * static_cast<float>(count + 1);
    // Clamped so that progress 1 falls at the end of the last stretch instead of starting one past
    // it.
    const int step = std::clamp(static_cast<int>(std::floor(steps)), 0, count);
    const float within = steps - static_cast<float>(step);
    const Vector3 from = at(step);
    return from + (at(step + 1) - from) * within;
}

// Swings that shrink evenly to nothing at the end.
float Fade(int i, int count) {
    // With count 5 the factors are 1, 0.8, 0.6, 0.4 and 0.2, so the first swing has full size and
    // the step after the last one reaches zero.
    return static_cast<float>(count - i + 1) / static_cast<float>(count);
}

// Odd waypoints go towards the punch, even ones to the other side by the elasticity. A punch of 10
// with elasticity 0.5 and 5 waypoints visits 10, -4, 6, -2, 2 and then rests; with elasticity 0
// the even waypoints lie at the start.
struct PunchKind {
    static void Begin(TweenSlot& slot) { BeginPart(slot); }
    static void Apply(TweenSlot& slot, float, float eased, int64_t) {
        // An ease may overshoot 0 or 1. Such values count as resting, so the node sits exactly at
        // its start there and never runs off the path.
        const float progress = std::clamp(eased, 0.0f, 1.0f);
        if (progress <= 0.0f || progress >= 1.0f) {
            WritePart(slot, Vector3::Zero(), true);
            return;
        }
        const Vector3 punch = detail::LoadVector3(slot.EndParam);
        const float elasticity = slot.Param[1];
        // Worked out anew from the slot on each call, so the waypoints keep their places only as
        // long as Duration and the vibrato stay unchanged.
        const int count = WaypointCount(slot.Param[0], slot.Duration);
        WritePart(slot,
                  AlongWaypoints(
                      progress, count,
                      [&](int i) { return punch * (Fade(i, count) * ((i & 1) != 0 ? 1.0f : -elasticity)); }),
                  false);
    }
};

// Stateless random numbers, so a shake can work out any waypoint from its seed without storing a path.
uint32_t Hash(uint32_t seed, uint32_t index, uint32_t salt) {
    // Seed, index and salt are spread over 64 bits and then mixed by shifts and multiplications,
    // which wrap as unsigned arithmetic does. The same three inputs always give the same number,
    // so a waypoint stays put however often it is asked for.
    uint64_t x = (static_cast<uint64_t>(seed) << 32) ^
                 (static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(salt) * 0xD1B54A32D192ED03ull);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x >> 32);
}

// Keeps the top 24 bits, as many as a float holds exactly, and divides by 2 to the 24th. The
// result lies in [0, 1): the largest value is just below 1 and cannot round up to it.
float Unit(uint32_t seed, uint32_t index, uint32_t salt) {
    return static_cast<float>(Hash(seed, index, salt) >> 8) * (1.0f / 16777216.0f);
}

// A random direction within the axes the shake may move (those with a strength), unit length there.
Vector3 RandomDirection(uint32_t seed, uint32_t index, uint32_t salt, Vector3 axes) {
    // An even height z and an even angle around it spread directions evenly over the sphere. This
    // draws from two salts, salt and salt + 1, so callers must leave both free for it.
    const float z = 2.0f * Unit(seed, index, salt) - 1.0f;
    const float angle = 2.0f * Mathf::PI * Unit(seed, index, salt + 1);
    // The max keeps a rounding error near z = 1 or -1 from giving the root of a negative number.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // The axes are 1 or 0, so this flattens the direction onto those allowed; with (1, 0, 1) it
    // loses its Y part and is then stretched back to unit length.
    const Vector3 direction = Vector3::Scale(Vector3{r * std::cos(angle), r * std::sin(angle), z}, axes);
    const Vector3 unit = direction.Normalized();
    if (unit != Vector3::Zero()) {
        return unit;
    }
    // Reached when flattening left too little to normalize, for instance a direction almost
    // straight along a barred axis. The first allowed axis stands in, so the result is never zero
    // as long as one axis is allowed.
    return axes.x != 0.0f ? Vector3::Right() : axes.y != 0.0f ? Vector3::Up() : Vector3::Forward();
}

// Follows the same waypoint path as a punch, but each waypoint is drawn from the slot's seed.
// Nothing is remembered between calls: base line and waypoints are worked out again each time and
// come out the same.
struct ShakeKind {
    static void Begin(TweenSlot& slot) { BeginPart(slot); }
    static void Apply(TweenSlot& slot, float, float eased, int64_t) {
        const float progress = std::clamp(eased, 0.0f, 1.0f);
        if (progress <= 0.0f || progress >= 1.0f) {
            WritePart(slot, Vector3::Zero(), true);
            return;
        }
        const Vector3 strength = detail::LoadVector3(slot.EndParam);
        const Vector3 axes{strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                           strength.z != 0.0f ? 1.0f : 0.0f};
        // Without strength on any axis there is no direction to draw, so the node is held at its
        // start.
        if (axes == Vector3::Zero()) {
            WritePart(slot, Vector3::Zero(), true);
            return;
        }
        const uint32_t seed = slot.Seed;
        const float randomness = slot.Param[1] * Mathf::DEG2RAD;
        // Index 0 is kept for this base line; waypoints start at 1, so they never repeat its
        // numbers.
        const Vector3 base = RandomDirection(seed, 0, 0, axes);
        const int count = WaypointCount(slot.Param[0], slot.Duration);
        const auto waypoint = [&](int i) {
            // Back and forth along one random line, each shake turned off it by up to `randomness`.
            const auto index = static_cast<uint32_t>(i);
            // Salts 2 and 3 go to this direction and 4 to the turn below. A further random number
            // needs a salt of its own, or it would move in step with one of these.
            const Vector3 side = RandomDirection(seed, index, 2, axes);
            // Taking away the part of side that lies along base leaves only what is square to it.
            // That lets the cosine and sine below turn the swing without changing its length.
            const Vector3 across = (side - base * Vector3::Dot(side, base)).Normalized();
            // Spreads the turn evenly over both signs: with a randomness of 90 degrees, a random
            // number of 0.75 turns by 45 and 0.25 by -45.
            const float turn = randomness * (2.0f * Unit(seed, index, 4) - 1.0f);
            const float sign = (i & 1) != 0 ? 1.0f : -1.0f;
            const Vector3 direction = base * (sign * std::cos(turn)) + across * std::sin(turn);
            // The direction has unit length, so the offset on each axis stays within that axis's
            // strength, and fading then shrinks it further.
            return Vector3::Scale(direction, strength) * Fade(i, count);
        };
        WritePart(slot, AlongWaypoints(progress, count, waypoint), false);
    }
};

// Each plugin names its begin, distance and apply functions, and the distance must fit what begin
// stores: ChangeLength needs Change, RotationDistance needs quaternions in Start and End,
// EndParamLength needs only the request. A mismatch would compile but measure stale or unrelated
// numbers.
constexpr TweenPlugin POSITION_PLUGIN = {&PositionKind::Begin, &ChangeLength, &PositionKind::Apply};
constexpr TweenPlugin SCALE_PLUGIN = {&ScaleKind::Begin, &ChangeLength, &ScaleKind::Apply};
constexpr TweenPlugin JUMP_PLUGIN = {&JumpKind::Begin, &ChangeLength, &JumpKind::Apply};
constexpr TweenPlugin FAST_ROTATION_PLUGIN = {&FastRotationKind::Begin, &RotationDistance, &ApplyRotation};
constexpr TweenPlugin QUATERNION_ROTATION_PLUGIN = {&QuaternionRotationKind::Begin, &RotationDistance,
                                                    &ApplyRotation};
constexpr TweenPlugin LOOK_AT_PLUGIN = {&LookAtKind::Begin, &RotationDistance, &ApplyRotation};
constexpr TweenPlugin EULER_ROTATION_PLUGIN = {&EulerRotationKind::Begin, &ChangeLength,
                                               &EulerRotationKind::Apply};
constexpr TweenPlugin ADD_ROTATION_PLUGIN = {&AddRotationKind::Begin, &ChangeLength, &AddRotationKind::Apply};
constexpr TweenPlugin PUNCH_PLUGIN = {&PunchKind::Begin, &EndParamLength, &PunchKind::Apply};
constexpr TweenPlugin SHAKE_PLUGIN = {&ShakeKind::Begin, &EndParamLength, &ShakeKind::Apply};

// Common start of each tween here. It returns the slot, so that callers can add parameters, and
// hands the tween back through handle. The node's pose is not read yet; that is left to the
// plugin's Begin.
TweenSlot& Make(TweenManager& tweens, Transform& node, const TweenPlugin& plugin, float duration,
                uint8_t mode, Vector3 endParam, TweenHandle& handle) {
    TweenManager::PluginTween created = tweens.CreatePluginTween(plugin, duration);
    created.Slot->Object = &node;
    created.Slot->Mode = mode;
    detail::Store(created.Slot->EndParam, endParam);
    // Object is what the plugins write to, while the target ties the tween to the node for the
    // manager; both have to name the same node.
    created.Handle.SetTarget(&node);
    handle = created.Handle;
    return *created.Slot;
}

TweenHandle MakeSimple(TweenManager& tweens, Transform& node, const TweenPlugin& plugin, float duration,
                       uint8_t mode, Vector3 endParam) {
    TweenHandle handle;
    Make(tweens, node, plugin, duration, mode, endParam, handle);
    return handle;
}

// Local is either 0 or LOCAL and goes straight into the mode, so one switch serves both Rotate and
// LocalRotate.
TweenHandle MakeRotate(TweenManager& tweens, Transform& node, Vector3 eulerEnd, float duration,
                       RotateMode mode, uint8_t local) {
    switch (mode) {
        case RotateMode::Fast:
            return MakeSimple(tweens, node, FAST_ROTATION_PLUGIN, duration, local, eulerEnd);
        case RotateMode::FastBeyond360:
            return MakeSimple(tweens, node, EULER_ROTATION_PLUGIN, duration, local, eulerEnd);
        case RotateMode::WorldAxisAdd:
            return MakeSimple(tweens, node, ADD_ROTATION_PLUGIN, duration, local | ADD_IN_WORLD, eulerEnd);
        case RotateMode::LocalAxisAdd:
            return MakeSimple(tweens, node, ADD_ROTATION_PLUGIN, duration, local, eulerEnd);
    }
    // A mode outside the listed values is treated as Fast.
    return MakeSimple(tweens, node, FAST_ROTATION_PLUGIN, duration, local, eulerEnd);
}

TweenHandle MakeRotation(TweenManager& tweens, Transform& node, Quaternion end, float duration,
                         uint8_t local) {
    TweenHandle handle;
    TweenSlot& slot =
        Make(tweens, node, QUATERNION_ROTATION_PLUGIN, duration, local, Vector3::Zero(), handle);
    // Make takes only a three-part end, so it gets a zero vector and the full quaternion replaces
    // it here.
    detail::Store(slot.EndParam, end);
    return handle;
}

// The mode carries just the part, without LOCAL or axis bits, because BeginPart and WritePart use
// neither.
TweenHandle MakePunch(TweenManager& tweens, Transform& node, Part part, Vector3 punch, float duration,
                      int vibrato, float elasticity) {
    TweenHandle handle;
    TweenSlot& slot =
        Make(tweens, node, PUNCH_PLUGIN, duration, static_cast<uint8_t>(part << PART_SHIFT), punch, handle);
    // A negative vibrato becomes 0, for which WaypointCount still gives its minimum of two swings.
    slot.Param[0] = static_cast<float>(std::max(0, vibrato));
    slot.Param[1] = std::clamp(elasticity, 0.0f, 1.0f);
    return handle;
}

TweenHandle MakeShake(TweenManager& tweens, Transform& node, Part part, float duration, Vector3 strength,
                      int vibrato, float randomness) {
    TweenHandle handle;
    TweenSlot& slot = Make(tweens, node, SHAKE_PLUGIN, duration, static_cast<uint8_t>(part << PART_SHIFT),
                           strength, handle);
    slot.Param[0] = static_cast<float>(std::max(0, vibrato));
    slot.Param[1] = std::clamp(randomness, 0.0f, 180.0f);
    // The seed is drawn once, when the tween is made, so the shakes a tween gets depend on the
    // order in which seeds are taken from the manager.
    slot.Seed = tweens.NextSeed();
    return handle;
}

Vector3 Uniform(float value) {
    return Vector3{value, value, value};
}

}  // namespace

namespace NodeTweens {

TweenHandle Move(TweenManager& tweens, Transform& node, Vector3 worldEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, ALL_AXES, worldEnd);
}
TweenHandle MoveX(TweenManager& tweens, Transform& node, float worldEnd, float duration) {
    // Only X is masked in; the zeros fill the places BeginVector skips.
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, AXIS_X, Vector3{worldEnd, 0.0f, 0.0f});
}
TweenHandle MoveY(TweenManager& tweens, Transform& node, float worldEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, AXIS_Y, Vector3{0.0f, worldEnd, 0.0f});
}
TweenHandle MoveZ(TweenManager& tweens, Transform& node, float worldEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, AXIS_Z, Vector3{0.0f, 0.0f, worldEnd});
}
TweenHandle LocalMove(TweenManager& tweens, Transform& node, Vector3 localEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, LOCAL | ALL_AXES, localEnd);
}
TweenHandle LocalMoveX(TweenManager& tweens, Transform& node, float localEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, LOCAL | AXIS_X, Vector3{localEnd, 0.0f, 0.0f});
}
TweenHandle LocalMoveY(TweenManager& tweens, Transform& node, float localEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, LOCAL | AXIS_Y, Vector3{0.0f, localEnd, 0.0f});
}
TweenHandle LocalMoveZ(TweenManager& tweens, Transform& node, float localEnd, float duration) {
    return MakeSimple(tweens, node, POSITION_PLUGIN, duration, LOCAL | AXIS_Z, Vector3{0.0f, 0.0f, localEnd});
}

TweenHandle Jump(TweenManager& tweens, Transform& node, Vector3 worldEnd, float jumpPower, int jumpCount,
                 float duration) {
    TweenHandle handle;
    TweenSlot& slot = Make(tweens, node, JUMP_PLUGIN, duration, ALL_AXES, worldEnd, handle);
    slot.Param[0] = jumpPower;
    // At least one jump. A count of 0 would keep the phase at 0 and flatten the arc, and whole
    // counts make the last arc land just as the time runs out.
    slot.Param[1] = static_cast<float>(std::max(1, jumpCount));
    return handle;
}
// As Jump, but with start, end and arc in the parent's space, so the height runs along the
// parent's Y axis.
TweenHandle LocalJump(TweenManager& tweens, Transform& node, Vector3 localEnd, float jumpPower, int jumpCount,
                      float duration) {
    TweenHandle handle;
    TweenSlot& slot = Make(tweens, node, JUMP_PLUGIN, duration, LOCAL | ALL_AXES, localEnd, handle);
    slot.Param[0] = jumpPower;
    slot.Param[1] = static_cast<float>(std::max(1, jumpCount));
    return handle;
}

TweenHandle Rotate(TweenManager& tweens, Transform& node, Vector3 eulerEnd, float duration, RotateMode mode) {
    return MakeRotate(tweens, node, eulerEnd, duration, mode, 0);
}
TweenHandle LocalRotate(TweenManager& tweens, Transform& node, Vector3 eulerEnd, float duration,
                        RotateMode mode) {
    return MakeRotate(tweens, node, eulerEnd, duration, mode, LOCAL);
}
TweenHandle RotateQuaternion(TweenManager& tweens, Transform& node, Quaternion worldEnd, float duration) {
    return MakeRotation(tweens, node, worldEnd, duration, 0);
}
TweenHandle LocalRotateQuaternion(TweenManager& tweens, Transform& node, Quaternion localEnd,
                                  float duration) {
    return MakeRotation(tweens, node, localEnd, duration, LOCAL);
}
TweenHandle LookAt(TweenManager& tweens, Transform& node, Vector3 worldPoint, float duration, Vector3 up) {
    TweenHandle handle;
    TweenSlot& slot = Make(tweens, node, LOOK_AT_PLUGIN, duration, 0, worldPoint, handle);
    // The up direction travels in Param because EndParam already holds the point; LookAtKind reads
    // it back from there.
    detail::Store(slot.Param, up);
    return handle;
}

TweenHandle Scale(TweenManager& tweens, Transform& node, Vector3 end, float duration) {
    return MakeSimple(tweens, node, SCALE_PLUGIN, duration, ALL_AXES, end);
}
TweenHandle Scale(TweenManager& tweens, Transform& node, float uniformEnd, float duration) {
    return MakeSimple(tweens, node, SCALE_PLUGIN, duration, ALL_AXES, Uniform(uniformEnd));
}
TweenHandle ScaleX(TweenManager& tweens, Transform& node, float end, float duration) {
    return MakeSimple(tweens, node, SCALE_PLUGIN, duration, AXIS_X, Vector3{end, 0.0f, 0.0f});
}
TweenHandle ScaleY(TweenManager& tweens, Transform& node, float end, float duration) {
    return MakeSimple(tweens, node, SCALE_PLUGIN, duration, AXIS_Y, Vector3{0.0f, end, 0.0f});
}
TweenHandle ScaleZ(TweenManager& tweens, Transform& node, float end, float duration) {
    return MakeSimple(tweens, node, SCALE_PLUGIN, duration, AXIS_Z, Vector3{0.0f, 0.0f, end});
}

TweenHandle PunchPosition(TweenManager& tweens, Transform& node, Vector3 punch, float duration, int vibrato,
                          float elasticity) {
    return MakePunch(tweens, node, POSITION, punch, duration, vibrato, elasticity);
}
TweenHandle PunchScale(TweenManager& tweens, Transform& node, Vector3 punch, float duration, int vibrato,
                       float elasticity) {
    return MakePunch(tweens, node, SCALE, punch, duration, vibrato, elasticity);
}
TweenHandle PunchRotation(TweenManager& tweens, Transform& node, Vector3 punchDegrees, float duration,
                          int vibrato, float elasticity) {
    return MakePunch(tweens, node, ROTATION, punchDegrees, duration, vibrato, elasticity);
}

TweenHandle ShakePosition(TweenManager& tweens, Transform& node, float duration, Vector3 strength,
                          int vibrato, float randomness) {
    return MakeShake(tweens, node, POSITION, duration, strength, vibrato, randomness);
}
TweenHandle ShakePosition(TweenManager& tweens, Transform& node, float duration, float strength, int vibrato,
                          float randomness) {
    // The same strength on each axis lets the shake move in all directions, while a vector with a
    // zero keeps that axis still.
    return MakeShake(tweens, node, POSITION, duration, Uniform(strength), vibrato, randomness);
}
TweenHandle ShakeScale(TweenManager& tweens, Transform& node, float duration, Vector3 strength, int vibrato,
                       float randomness) {
    return MakeShake(tweens, node, SCALE, duration, strength, vibrato, randomness);
}
TweenHandle ShakeScale(TweenManager& tweens, Transform& node, float duration, float strength, int vibrato,
                       float randomness) {
    return MakeShake(tweens, node, SCALE, duration, Uniform(strength), vibrato, randomness);
}
TweenHandle ShakeRotation(TweenManager& tweens, Transform& node, float duration, Vector3 strengthDegrees,
                          int vibrato, float randomness) {
    return MakeShake(tweens, node, ROTATION, duration, strengthDegrees, vibrato, randomness);
}
TweenHandle ShakeRotation(TweenManager& tweens, Transform& node, float duration, float strengthDegrees,
                          int vibrato, float randomness) {
    // The strength is in degrees, used as Euler angles about the node's own axes.
    return MakeShake(tweens, node, ROTATION, duration, Uniform(strengthDegrees), vibrato, randomness);
}

}  // namespace NodeTweens

}  // namespace halvorn
