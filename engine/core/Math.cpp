/*
 * Implements the scalar helpers and the vector and quaternion operations for moving, turning and
 * blending. Input without a usable length mostly falls back to a zero vector or the identity
 * rotation, so that no division by zero spreads NaN. The stepping functions return the target
 * itself once it is within reach, which lets a caller test for arrival by equality. Much of the
 * quaternion work runs in double and is narrowed to float at the end. Vector3::RotateTowards takes
 * its turn in radians, while the quaternion functions take degrees.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace halvorn {

namespace {

// A vector this short or shorter counts as having no direction. Vector3::RotateTowards also uses
// it as the margin by which a cosine may miss 1 or -1.
constexpr float NORMALIZE_EPSILON = 1e-5f;
constexpr double DOUBLE_DEG2RAD = 3.14159265358979323846 / 180.0;
constexpr double DOUBLE_RAD2DEG = 180.0 / 3.14159265358979323846;

// Euler angles come back in [0, 360); a value a hair below 0 would otherwise round up to 360.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270 by the addition.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    // Tested after narrowing, because 359.999999999 only becomes 360 as a float. The comparison
    // with 0 also matches the -0 that fmod gives for -360 and replaces it with +0.
    if (result >= 360.0f || result == 0.0f) {
        result = 0.0f;
    }
    return result;
}

// q and -q are the same rotation; the blending functions flip one end so that they take the
// shorter arc.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// Moves a length toward a target length by at most maxDelta, never past it.
float ClampedMove(float from, float to, float maxDelta) {
    const float delta = to - from;
    if (delta > 0.0f) {
        return from + std::min(delta, maxDelta);
    }
    return from - std::min(-delta, maxDelta);
}

// Any unit vector at right angles to the given unit vector.
Vector3 AnyPerpendicular(Vector3 unit) {
    Vector3 axis = Vector3::Cross(unit, Vector3::Up());
    // For a unit vector this is the squared sine of its angle to the up axis, so the branch is
    // taken within about 0.06 degrees of that axis, where the right axis is nearly perpendicular
    // and gives a well-sized product.
    if (axis.SqrLength() < 1e-6f) {
        axis = Vector3::Cross(unit, Vector3::Right());
    }
    return axis.Normalized();
}

// Turns a rotation matrix into a quaternion. The columns must be unit vectors at right angles to
// each other. In each branch s is four times the component set to 0.25 * s, and the branch is
// chosen so that this component is at least about 0.5, which keeps the divisions accurate. A half
// turn about y has the diagonal -1, 1, -1: the trace is -1, the third branch gets s = 4 and qy =
// 1, whereas the first would divide by zero.
Quaternion FromRotationColumns(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix; m<row><column>.
    const double m00 = right.x, m10 = right.y, m20 = right.z;
    const double m01 = up.x, m11 = up.y, m21 = up.z;
    const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw)}
        .Normalized();
}

}  // namespace

namespace Mathf {

float Round(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // Exact for every float: below 2^23 the fraction is representable, above it there is none.
    if (std::fabs(value - std::trunc(value)) == 0.5f) {
        // Ties go to the even neighbour: 2.5 is halved to 1.25, rounds to 1 and doubles to 2,
        // while 3.5 goes through 1.75 and 2 to 4.
        return 2.0f * std::round(value * 0.5f);
    }
    return std::round(value);
}

// Truncates toward zero, with NaN giving 0. The range tests must come before the cast, since
// casting an out-of-range float to an integer is undefined behaviour.
int32_t FloatToIntSaturating(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exactly representable; INT32_MAX is not (it rounds up to 2^31).
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int32_t DoubleToIntSaturating(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds INT32_MAX exactly, so the limit itself can be compared here, unlike in the
    // float version.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// Round passes NaN and infinities through unchanged; the conversion then makes them 0 and the
// nearer limit. Ties round to even, so 2.5 gives 2.
int32_t RoundToIntSaturating(float value) {
    return FloatToIntSaturating(Round(value));
}

float Repeat(float t, float length) {
    // Written as a negated comparison so that a NaN length is caught along with zero and negative
    // ones.
    if (!(length > 0.0f) || !std::isfinite(t)) {
        return 0.0f;
    }
    // floor rounds down for negative t as well: -30 with length 360 gives -30 + 360 = 330, where
    // fmod would leave -30.
    const float result = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // A tiny negative t can round up to exactly length, which must read as the start of the next
    // cycle.
    return result >= length ? 0.0f : result;
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float wrapped = Repeat(t, length * 2.0f);
    // Rises over the first length and falls over the second: t = 5 with length 3 wraps to 5 within
    // 6 and gives 3 - 2 = 1.
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the shorter way round: from 10 to 350 the wrapped difference 340 becomes -20. An exact
    // half turn stays +180.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Heads for the equivalent of target nearest to current, so the result is not wrapped: from
    // 350 toward 10 by 15 it aims at 370 and gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

}  // namespace Mathf

// ---- Vector2

Vector2 Vector2::Normalized() const {
    const float length = Length();
    return length > NORMALIZE_EPSILON ? *this / length : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrLength();
    // The zero test prevents a division by zero below. A negative step must skip the squared
    // comparison, which would lose its sign, and moves away from the target: from the origin
    // toward (3, 4), a step of 2 gives (1.2, 1.6) and -1 gives (-0.6, -0.8).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// ---- Vector3

Vector3 Vector3::Normalized() const {
    const float length = Length();
    return length > NORMALIZE_EPSILON ? *this / length : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrLength();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// Turns the direction and changes the length independently, each within its own limit, then
// combines them. From (2, 0, 0) toward (0, 0, 4) with limits 0.5 and 1, the result has length 3
// and is turned by 0.5 radians.
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Length();
    const float targetLength = target.Length();
    if (!(currentLength > NORMALIZE_EPSILON && targetLength > NORMALIZE_EPSILON)) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 currentDirection = current / currentLength;
    const Vector3 targetDirection = target / targetLength;
    const float dot = Dot(currentDirection, targetDirection);
    // Within about a quarter of a degree the cross product is too short for a reliable axis, so a
    // straight move replaces the turn. This cut and the one for opposite directions also keep dot
    // inside the domain of acos.
    if (dot > 1.0f - NORMALIZE_EPSILON) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }

    Vector3 axis;
    float angle;
    if (dot < -1.0f + NORMALIZE_EPSILON) {
        // Opposite directions: every axis at right angles is a shortest way round; pick any.
        axis = AnyPerpendicular(currentDirection);
        angle = Mathf::PI;
    } else {
        axis = Cross(currentDirection, targetDirection).Normalized();
        angle = std::acos(dot);
    }

    const float newLength = ClampedMove(currentLength, targetLength, maxMagnitudeDelta);
    if (maxRadiansDelta >= angle) {
        // Both limits are met, so target is returned as given instead of being rebuilt with
        // rounding errors.
        if (newLength == targetLength) {
            return target;
        }
        return targetDirection * newLength;
    }
    const Vector3 turned = Quaternion::AngleAxis(maxRadiansDelta * Mathf::RAD2DEG, axis) * currentDirection;
    return turned * newLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrLength() * to.SqrLength());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio for parallel vectors slightly past 1, where acos would return
    // NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::RAD2DEG;
}

// The sign tells on which side of axis the cross product lies: from (1, 0, 0) to (0, 1, 0) about
// (0, 0, 1) gives +90, and swapping the two vectors gives -90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrLength();
    if (sqrLength < std::numeric_limits<float>::min()) {
        return Zero();
    }
    // Dividing by the squared length makes a unit onNormal unnecessary: (3, 4, 0) on (2, 0, 0)
    // gives a factor of 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrLength = planeNormal.SqrLength();
    // A normal without length defines no plane, so there is nothing to remove from the vector.
    if (sqrLength < std::numeric_limits<float>::min()) {
        return vector;
    }
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrLength = vector.SqrLength();
    // Squaring would hide the sign of a negative limit, so that case is kept out here and gives
    // zero below. (6, 8, 0) limited to 5 becomes (3, 4, 0).
    if (sqrLength > maxLength * maxLength && maxLength >= 0.0f) {
        return vector / std::sqrt(sqrLength) * maxLength;
    }
    return maxLength < 0.0f ? Zero() : vector;
}

// ---- Quaternion

Quaternion Quaternion::Euler(Vector3 degrees) {
    // A quaternion stores sines and cosines of half the angle. The turn about z applies first,
    // then x, then y, and EulerAngles relies on this same order.
    const double hx = degrees.x * DOUBLE_DEG2RAD * 0.5;
    const double hy = degrees.y * DOUBLE_DEG2RAD * 0.5;
    const double hz = degrees.z * DOUBLE_DEG2RAD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Expanded qy * qx * qz.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const double length =
        std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                  static_cast<double>(axis.z) * axis.z);
    if (!(length > 1e-12)) {
        return Identity();
    }
    const double half = degrees * DOUBLE_DEG2RAD * 0.5;
    // Dividing by the length here spares the caller from passing a unit axis.
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    // up is only a hint: right is made perpendicular to it and to f, then the true up is rebuilt
    // from f and right, so the forward direction is kept as asked.
    const Vector3 side = Vector3::Cross(up.Normalized(), f);
    const float sideLength = side.Length();
    // up is zero or parallel to forward and cannot fix the roll, so the shortest turn from the
    // forward axis is used.
    if (sideLength < 1e-6f) {
        return FromToRotation(Vector3::Forward(), f);
    }
    const Vector3 right = side / sideLength;
    const Vector3 trueUp = Vector3::Cross(f, right);
    return FromRotationColumns(right, trueUp, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float dot = Vector3::Dot(a, b);
    if (dot >= 1.0f - 1e-6f) {
        return Identity();
    }
    // For opposite vectors the cross product vanishes and s below tends to zero; a half turn about
    // a perpendicular axis does the job.
    if (dot <= -1.0f + 1e-6f) {
        return AngleAxis(180.0f, AnyPerpendicular(a));
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // s is twice the cosine of half the angle. The cross product's length is the sine of the full
    // angle, so dividing by s leaves the sine of half of it. At 90 degrees, s is 1.4142 and both
    // the axis part and w come to 0.7071.
    const float s = std::sqrt((1.0f + dot) * 2.0f);
    return Quaternion{axis.x / s, axis.y / s, axis.z / s, s * 0.5f}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float sqrLength = Dot(rotation, rotation);
    if (!(sqrLength > 1e-12f)) {
        return Identity();
    }
    // Dividing the conjugate by the squared length gives a true inverse even when rotation is not
    // of unit length.
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength,
            rotation.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as the same rotation, so the angle lies between 0 and 180
    // degrees.
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Rotations less than about 0.16 degrees apart report exactly 0, which RotateTowards tests for
    // before it divides.
    if (dot > 1.0f - 1e-6f) {
        return 0.0f;
    }
    return std::acos(dot) * 2.0f * Mathf::RAD2DEG;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    double dot = Dot(a, b);
    if (dot < 0.0) {
        b = Negated(b);
        dot = -dot;
    }
    double wa, wb;
    if (dot > 0.9995) {
        // Nearly the same rotation: the arc is flat enough for a lerp, and sin(theta) would vanish.
        wa = 1.0 - t;
        wb = t;
    } else {
        // theta is the angle between the quaternions, half that of the rotation. For rotations 90
        // degrees apart it is 45, and t = 0.5 gives both weights 0.3827 / 0.7071 = 0.541.
        const double theta = std::acos(std::min(dot, 1.0));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)}
        .Normalized();
}

// Blends the components and normalizes, without the trigonometry of Slerp; the price is a turning
// speed that varies along the way.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) {
        b = Negated(b);
    }
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The step as a share of the whole turn: 30 of 90 degrees gives a third. A negative step gives
    // a negative t and turns away from the target.
    const float t = maxDegreesDelta / angle;
    if (t >= 1.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, t);
}

Vector3 Quaternion::EulerAngles() const {
    // The matrix formulas below hold only for a unit quaternion.
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);

    // In this rotation order m12 is minus the sine of x. The clamp keeps rounding from leaving the
    // domain of asin.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax, ay, az;
    if (std::fabs(sinX) < 0.9999995) {
        ax = std::asin(sinX);
        // Both arguments carry the factor cos(x), which is positive here and so cancels; the same
        // holds for az.
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so roll is folded into yaw.
        ax = sinX > 0.0 ? 3.14159265358979323846 * 0.5 : -3.14159265358979323846 * 0.5;
        // Near 90 degrees that factor vanishes, so other entries are used. Angles of (90, 30, 10)
        // come back as (90, 20, 0), which is the same rotation.
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    return {WrapDegrees(ax * DOUBLE_RAD2DEG), WrapDegrees(ay * DOUBLE_RAD2DEG),
            WrapDegrees(az * DOUBLE_RAD2DEG)};
}

Quaternion Quaternion::Normalized() const {
    // Squares are summed in double, where those of large finite floats cannot overflow; NaN or
    // infinite components fail the test below and give the identity.
    const double sqrLength = static_cast<double>(x) * x + static_cast<double>(y) * y +
                             static_cast<double>(z) * z + static_cast<double>(w) * w;
    if (!(sqrLength > 1e-12) || !std::isfinite(sqrLength)) {
        return Identity();
    }
    const double inverse = 1.0 / std::sqrt(sqrLength);
    return {static_cast<float>(x * inverse), static_cast<float>(y * inverse), static_cast<float>(z * inverse),
            static_cast<float>(w * inverse)};
}

// Expands q * p * inverse(q) into two cross products, which is valid only for a unit quaternion.
// For 90 degrees about y and the point (0, 0, 1), t is (1.4142, 0, 0) and the sum is (0, 0, 1) +
// (1, 0, 0) + (0, 0, -1) = (1, 0, 0).
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 t = Vector3::Cross(axis, point) * 2.0f;
    return point + t * rotation.w + Vector3::Cross(axis, t);
}

}  // namespace halvorn
