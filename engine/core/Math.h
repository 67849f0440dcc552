#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace halvorn {

// Scalar helpers. The game's balance code was written against these exact behaviours (clamped lerps,
// banker's rounding, Sign(0) == 1), so they are kept even where the standard library differs.
// Every float-to-int conversion here saturates: an out-of-range conversion is undefined in C++, and
// a NaN from bad data must not become an arbitrary number.
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG2RAD = PI / 180.0f;
inline constexpr float RAD2DEG = 180.0f / PI;
// The smallest positive float (a denormal), the floor of Approximately's tolerance.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

inline constexpr float Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

inline constexpr int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

inline constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

inline constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// 0 when a == b: a degenerate range maps everything to its start.
inline constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

inline float Abs(float value) {
    return std::fabs(value);
}
inline float Min(float a, float b) {
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline float Sqrt(float value) {
    return std::sqrt(value);
}

// Relative tolerance for ordinary magnitudes, a tiny absolute one near zero.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}

// 1 for zero and positive values, -1 otherwise (NaN included).
inline constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// Rounds to the nearest integer value; halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
float Round(float value);
inline float Floor(float value) {
    return std::floor(value);
}
inline float Ceil(float value) {
    return std::ceil(value);
}

// Truncates toward zero and clamps to the int32 range; NaN gives 0.
int32_t FloatToIntSaturating(float value);
// The same for doubles (prices and values of upgrade tables), which hold every int32 exactly.
int32_t DoubleToIntSaturating(double value);
int32_t RoundToIntSaturating(float value);
inline int32_t RoundToInt(float value) {
    return RoundToIntSaturating(value);
}
inline int32_t FloorToInt(float value) {
    return FloatToIntSaturating(std::floor(value));
}
inline int32_t CeilToInt(float value) {
    return FloatToIntSaturating(std::ceil(value));
}

// Steps toward the target without passing it. A negative delta moves away.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// Wraps t into [0, length). 0 for a length that is not positive.
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// The shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// MoveTowards for angles in degrees, taking the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite interpolation between from and to (t clamped).
float SmoothStep(float from, float to, float t);

// a mod m in [0, |m|); 0 when m is 0. Defined for every input, INT32_MIN included.
inline constexpr int32_t PositiveModulo(int32_t a, int32_t m) {
    if (m == 0) {
        return 0;
    }
    const int64_t modulus = m < 0 ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
    int64_t result = static_cast<int64_t>(a) % modulus;
    if (result < 0) {
        result += modulus;
    }
    return static_cast<int32_t>(result);
}

inline constexpr int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

inline constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

inline constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}

}  // namespace Mathf

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // The zero vector for lengths of 1e-5 or less, where a direction means nothing.
    Vector2 Normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; use Approximately-style checks for computed values.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

// Y up, X right, Z forward (left-handed).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // The zero vector for lengths of 1e-5 or less, where a direction means nothing.
    Vector3 Normalized() const;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Steps toward the target by at most maxDistanceDelta, landing exactly on it when closer.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns the direction of current toward target by at most maxRadiansDelta and moves its length
    // toward the target's by at most maxMagnitudeDelta; lands exactly on target when both are within reach.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees from `from` to `to`, signed by the turn around `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; use Approximately-style checks for computed values.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

// A rotation. Composition reads right to left: (a * b) * v rotates v by b, then by a.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Euler angles in degrees, applied around Z first, then X, then Y (roll, pitch, yaw), so that a
    // positive X pitches the forward axis down and a positive Y turns it to the right.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return Euler(Vector3{xDegrees, yDegrees, zDegrees});
    }
    // Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that maps forward onto `forward` with its up as close to `up` as possible.
    // Identity for a zero forward; a forward parallel to up falls back to the shortest turn.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // The shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations, 0 for (nearly) equal ones.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component lerp along the short arc, normalised.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta, landing exactly on `to` when within reach.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    // Identity for a (nearly) zero quaternion.
    Quaternion Normalized() const;

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion rotation, Vector3 point);
};

}  // namespace halvorn
