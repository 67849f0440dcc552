/*
 * Pins the scalar, vector and quaternion maths. The scalar tests press on the edges, where NaN,
 * infinity, zero divisors and results outside the int range must still give a defined value. The
 * vector and quaternion tests fix the handedness, the Euler order and the angle units, then repeat
 * the stepping functions in loops to show that they end exactly on the target. Random inputs come
 * from generators with fixed seeds.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace halvorn {
namespace {

constexpr int32_t INT_MAX_VALUE = std::numeric_limits<int32_t>::max();
constexpr int32_t INT_MIN_VALUE = std::numeric_limits<int32_t>::min();
const float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
const float INF_VALUE = std::numeric_limits<float>::infinity();

// Checks each axis on its own and prints both vectors on failure. A NaN component fails, because
// comparisons with NaN are false.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Two quaternions describe the same rotation when q == p or q == -p.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                      float toleranceDegrees = 0.01f) {
    const float angle = Quaternion::Angle(actual, expected);
    // Written so that a NaN angle falls through to the failure.
    if (angle <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// ---- Mathf

TEST(MathfTest, ApproximatelyUsesRelativeAndTinyAbsoluteTolerance) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: near 1 a gap of 1e-7 passes, and one of 1e-4 is too
    // wide. Near zero a relative tolerance shrinks to nothing, so a tiny absolute one takes over.
    // NaN is not even close to itself.
    const Case cases[] = {
        {0.1f + 0.2f, 0.3f, true},    {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.0001f, false},
        {1e7f, 1e7f + 1.0f, true},     // 1 is within a millionth of ten million
        {1e7f, 1e7f + 100.0f, false},  // 100 is not
        {0.0f, 1e-45f, true},          // within eight denormals of zero
        {0.0f, 1e-40f, false},        {-1.0f, 1.0f, false},       {NAN_VALUE, NAN_VALUE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, RoundToIntSendsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        int32_t expected;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Adding a half and flooring
    // would fail here in two more ways: 0.49999997 + 0.5 rounds to 1 in float, and 8388609 + 0.5
    // rounds to 8388610.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {3.7f, 4},
        {-3.7f, -4},
        {1e10f, INT_MAX_VALUE},
        {-1e10f, INT_MIN_VALUE},
        {NAN_VALUE, 0},
        {INF_VALUE, INT_MAX_VALUE},
        {8388609.0f, 8388609},  // above 2^23 every float is whole; nothing to round
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::RoundToIntSaturating(c.value), c.expected) << c.value;
    }
    // The float version breaks ties the same way.
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(-3.5f), -4.0f);
}

TEST(MathfTest, FloatToIntSaturatingTruncatesTowardZeroWithinTheIntRange) {
    struct Case {
        float value;
        int32_t expected;
    };
    // A plain cast of NaN or of an out-of-range float to int is undefined in C++, so these inputs
    // need results of their own: the nearest limit, or 0 for NaN.
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.0f, 0},
        {1e10f, INT_MAX_VALUE},
        {-1e10f, INT_MIN_VALUE},
        {2147483648.0f, INT_MAX_VALUE},  // INT32_MAX as a float rounds up to 2^31
        {2147483520.0f, 2147483520},     // the largest float below 2^31 still converts exactly
        {-2147483648.0f, INT_MIN_VALUE},
        {NAN_VALUE, 0},
        {INF_VALUE, INT_MAX_VALUE},
        {-INF_VALUE, INT_MIN_VALUE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::FloatToIntSaturating(c.value), c.expected) << c.value;
        // Every float widens to double without loss, so the same table serves both.
        EXPECT_EQ(Mathf::DoubleToIntSaturating(c.value), c.expected) << c.value;
    }
    // A double holds every 32-bit int exactly, so the limit itself converts unclamped and
    // 2147483646.9 truncates just below it. A float cannot tell these two apart.
    EXPECT_EQ(Mathf::DoubleToIntSaturating(2147483647.0), INT_MAX_VALUE);
    EXPECT_EQ(Mathf::DoubleToIntSaturating(2147483646.9), 2147483646);
    // Floor and ceiling round in their own direction first, then follow the same rules for large
    // values and NaN.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX_VALUE);
    EXPECT_EQ(Mathf::CeilToInt(NAN_VALUE), 0);
}

TEST(MathfTest, PositiveModuloIsNeverNegativeAndDefinedForZeroAndExtremes) {
    struct Case {
        int32_t a, m, expected;
    };
    // The result lies from 0 up to, but not including, the size of m, whatever the signs: -7 % -3
    // is -1 in C++, and adding 3 gives 2. A modulus of 0 gives 0. The lowest int needs care twice:
    // its remainder by -1 overflows in plain C++, and its own size does not fit in an int.
    const Case cases[] = {
        {-1, 5, 4},
        {7, 5, 2},
        {5, 5, 0},
        {0, 5, 0},
        {-7, -3, 2},
        {42, 0, 0},
        {INT_MIN_VALUE, -1, 0},
        {INT_MIN_VALUE, 3, 1},
        {INT_MIN_VALUE, INT_MIN_VALUE, 0},
        {INT_MAX_VALUE, INT_MIN_VALUE, INT_MAX_VALUE},
        {-33, 32, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::PositiveModulo(c.a, c.m), c.expected) << c.a << " mod " << c.m;
    }
}

TEST(MathfTest, SaturatingArithmeticClampsToTheIntRange) {
    EXPECT_EQ(Mathf::SaturatingAdd(2, 3), 5);
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MAX_VALUE, 1), INT_MAX_VALUE);
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MIN_VALUE, -1), INT_MIN_VALUE);
    // Opposite extremes do not overflow, so this sum is exact.
    EXPECT_EQ(Mathf::SaturatingAdd(INT_MAX_VALUE, INT_MIN_VALUE), -1);
    EXPECT_EQ(Mathf::SaturatingMultiply(-3, 4), -12);
    // The product is 2^32, whose low 32 bits are all zero, so a wrapped result would be 0 rather
    // than the limit.
    EXPECT_EQ(Mathf::SaturatingMultiply(65536, 65536), INT_MAX_VALUE);
    EXPECT_EQ(Mathf::SaturatingMultiply(-65536, 65536), INT_MIN_VALUE);
    // The true product is 2^31, one more than the highest int.
    EXPECT_EQ(Mathf::SaturatingMultiply(INT_MIN_VALUE, -1), INT_MAX_VALUE);
}

TEST(MathfTest, ScalarHelpersFollowTheGameConventions) {
    // Zero counts as positive, so the result is usable as a factor that does not wipe out a value.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // Equal ends leave no range to divide by, so the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FALSE(Mathf::IsFinite(NAN_VALUE));
    EXPECT_FALSE(Mathf::IsFinite(-INF_VALUE));
    EXPECT_TRUE(Mathf::IsFinite(1e38f));
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 3.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    // Three steps reach about 0.9 and the fourth is cut short at 1. The remaining steps must stay
    // there, which is why the final check can be exact.
    float value = 0.0f;
    for (int step = 0; step < 10; ++step) {
        value = Mathf::MoveTowards(value, 1.0f, 0.3f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_EQ(value, 1.0f);
}

TEST(MathfTest, RepeatPingPongAndAnglesWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_EQ(Mathf::Repeat(720.0f, 360.0f), 0.0f);
    // In float, 360 - 1e-9 rounds to 360 itself, so a plain wrap would return the one value
    // outside the range.
    EXPECT_LT(Mathf::Repeat(-1e-9f, 360.0f), 360.0f);  // never the length itself
    // A zero length and an infinite input both give 0 rather than NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Repeat(INF_VALUE, 1.0f), 0.0f);
    // The value runs up to the length and back down, with a full cycle of twice the length: 3 with
    // a length of 2 is 1 past the turn, so it returns 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.0f, 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_EQ(Mathf::PingPong(4.0f, 0.0f), 0.0f);

    struct Case {
        float current, target, expected;
    };
    // The result is the short way round, above -180 and up to 180: from 10 to 350 is 340, which
    // becomes -20. A half turn comes out as +180 whichever way it is written.
    const Case deltas[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180},
                           {0, 540, 180},  {0, -180, 180}, {90, 90, 0}};
    for (const Case& c : deltas) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
    }
    // The way from 350 to 10 leads up through 360. A step larger than the 20 degrees left returns
    // the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

// ---- Vectors

TEST(Vector3Test, BasicsFollowTheLeftHandedYUpConvention) {
    // A cross product changes sign when its arguments are swapped, so code that builds axes
    // depends on this order.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Dot(Vector3{1, 2, 3}, Vector3{4, -5, 6}), 12.0f);
    EXPECT_EQ(Vector3::Scale(Vector3{1, 2, 3}, Vector3{2, 3, -1}), (Vector3{2, 6, -3}));
    EXPECT_EQ((Vector3{1, 2, 3} * 2.0f - Vector3{1, 1, 1}) / 2.0f, (Vector3{0.5f, 1.5f, 2.5f}));
    EXPECT_EQ(-Vector3::Left(), Vector3::Right());
    EXPECT_EQ((Vector3{3, 4, 0}).Length(), 5.0f);
    EXPECT_EQ(Vector3::Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
    // Vector equality has no tolerance. The stepping loops below rely on this when they compare
    // against the target.
    EXPECT_NE((Vector3{0, 0, 1e-7f}), Vector3::Zero());
}

TEST(Vector3Test, NormalizedIsZeroForTinyVectors) {
    EXPECT_TRUE(Near((Vector3{3, 4, 0}).Normalized(), Vector3{0.6f, 0.8f, 0}));
    // Somewhere between 1e-6 and 2e-5 lies the length below which a vector counts as having no
    // direction. It then gives zero instead of a direction made of rounding noise.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near((Vector3{2e-5f, 0, 0}).Normalized(), Vector3::Right()));
    EXPECT_EQ((Vector2{0, 1e-6f}).Normalized(), Vector2::Zero());
}

TEST(Vector3Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{2, 4, 6};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{4, 8, 12}));
    EXPECT_EQ(Vector2::Lerp(Vector2{0, 0}, Vector2{2, 2}, 5.0f), (Vector2{2, 2}));
}

TEST(Vector3Test, MoveTowardsStepsWithoutOvershooting) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3{10, 0, 0}, 3.0f), (Vector3{3, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3{1, 0, 0}, 3.0f), (Vector3{1, 0, 0}));
    // Start and target coincide, so there is no direction to divide out, and the point stays.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::One(), Vector3::One(), 1.0f), Vector3::One());
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3{10, 0, 0}, -2.0f), (Vector3{-2, 0, 0}));

    const Vector3 target{3, -1, 7};
    Vector3 position{-2, 5, 1};
    float lastDistance = Vector3::Distance(position, target);
    int steps = 0;
    // The exact comparison ends the loop only if the last step returns the target itself. The cap
    // of 100 turns a near miss into a failure instead of an endless loop.
    while (position != target && steps < 100) {
        position = Vector3::MoveTowards(position, target, 0.7f);
        const float distance = Vector3::Distance(position, target);
        EXPECT_LE(distance, lastDistance);
        lastDistance = distance;
        ++steps;
    }
    EXPECT_EQ(position, target);
    // The gap is the square root of 97, about 9.85. Fourteen steps of 0.7 cover 9.8 and a
    // fifteenth closes the rest.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Vector3::Distance(Vector3{-2, 5, 1}, target) / 0.7f)));
    EXPECT_EQ(Vector2::MoveTowards(Vector2{0, 0}, Vector2{0, 1}, 5.0f), (Vector2{0, 1}));
}

TEST(Vector3Test, RotateTowardsTurnsByAtMostTheStepAndLandsOnTheTarget) {
    // A small turn keeps the length when the magnitude step is zero.
    const Vector3 turned = Vector3::RotateTowards(Vector3::Right(), Vector3{0, 0, 2}, 0.1f, 0.0f);
    // The step is in radians while Angle reports degrees, so 0.1 becomes about 5.73.
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), turned), 0.1f * Mathf::RAD2DEG, 1e-3f);
    EXPECT_NEAR(turned.Length(), 1.0f, 1e-5f);
    EXPECT_GT(turned.z, 0.0f);  // toward the target, not away
    // The length moves by at most the magnitude step.
    EXPECT_NEAR(Vector3::RotateTowards(Vector3::Right(), Vector3{0, 0, 5}, 0.1f, 1.0f).Length(), 2.0f, 1e-5f);
    // Opposite directions still turn by exactly the step.
    const Vector3 fromOpposite =
        Vector3::RotateTowards(Vector3::Right(), Vector3::Left(), Mathf::PI / 4.0f, 0.0f);
    // Opposite vectors have a zero cross product and so give no axis to turn about. The test fixes
    // the angle turned, not the plane it happens in.
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), fromOpposite), 45.0f, 1e-3f);
    // Zero vectors fall back to moving.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::Zero(), Vector3{0, 0, 1}, 1.0f, 0.25f), (Vector3{0, 0, 0.25f}));

    // The directions are about 117 degrees apart and a step turns at most 0.05 radians, some 2.9
    // degrees, so about 41 steps are needed. The lengths differ by under 0.4 and match much
    // sooner.
    const Vector3 target{-1, 2, 3};
    Vector3 current{4, 0, -1};
    int steps = 0;
    while (current != target && steps < 200) {
        const Vector3 next = Vector3::RotateTowards(current, target, 0.05f, 0.1f);
        // The small slack covers float error in measuring the angles.
        EXPECT_LE(Vector3::Angle(current, next), 0.05f * Mathf::RAD2DEG + 1e-3f);
        EXPECT_LE(Vector3::Angle(next, target), Vector3::Angle(current, target) + 1e-3f);
        current = next;
        ++steps;
    }
    EXPECT_EQ(current, target);
}

TEST(Vector3Test, AngleAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    // Length has no part in the angle, and a zero vector, having no direction, reports 0.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3{-3, 0, 0}), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Seen about the up axis, turning from forward to right is positive, the same sense as a
    // positive yaw.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);

    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3{3, 4, 5}, Vector3{0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{3, 4, 5}, Vector3{0, 2, 0}), (Vector3{3, 0, 5}));
    // With a zero axis the projection is zero and the plane version returns its input, so the two
    // parts still add up to the vector.
    EXPECT_EQ(Vector3::Project(Vector3{3, 4, 5}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3{3, 4, 5}, Vector3::Zero()), (Vector3{3, 4, 5}));
    // A length of 10 limited to 5 halves each component; shorter vectors pass through unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0, 6, 8}, 5.0f), Vector3{0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 1, 1}, 5.0f), (Vector3{0, 1, 1}));
}

// ---- Quaternions

TEST(QuaternionTest, EulerFollowsTheYawPitchRollConvention) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // positive yaw turns right
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},    // negative pitch looks up
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},  // positive roll lifts the right side
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{0, 0, 0}, Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << c.euler.x << ", " << c.euler.y << ", " << c.euler.z;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::Up())));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 anglesList[] = {{30, 40, 50}, {-70, 10, 200}, {10, -120, 80}};
    const Vector3 probes[] = {Vector3::Forward(), Vector3::Up(), Vector3{1, 2, 3}};
    // The rightmost rotation applies first, so the nested form turns by roll, then pitch, then
    // yaw. The angles are non-zero on all three axes, so that another order would show.
    for (const Vector3& angles : anglesList) {
        const Quaternion combined = Quaternion::Euler(angles);
        for (const Vector3& probe : probes) {
            const Vector3 stepByStep =
                Quaternion::Euler(0, angles.y, 0) *
                (Quaternion::Euler(angles.x, 0, 0) * (Quaternion::Euler(0, 0, angles.z) * probe));
            EXPECT_TRUE(Near(combined * probe, stepByStep, 1e-4f));
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 input, expected;
    };
    // Angles come back from 0 up to 360, so -45 reads 315 and 720.5 reads 0.5. Any rotation can
    // also be written with a pitch beyond 90 degrees, so the inputs keep their pitch inside that
    // range to get the same numbers back.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, 170, -60}, {315, 170, 300}},
        {{0, 0, 0}, {0, 0, 0}},
        {{89, 359, 1}, {89, 359, 1}},
        {{30, -90, 0}, {30, 270, 0}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{-1e-4f, 0, 0}, {359.9999f, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 result = Quaternion::Euler(c.input).EulerAngles();
        // Compared as a wrapped difference, because 359.9999 and 0 are nearly the same angle.
        EXPECT_NEAR(Mathf::DeltaAngle(result.x, c.expected.x), 0.0f, 2e-3f) << c.input.x;
        EXPECT_NEAR(Mathf::DeltaAngle(result.y, c.expected.y), 0.0f, 2e-3f) << c.input.y;
        EXPECT_NEAR(Mathf::DeltaAngle(result.z, c.expected.z), 0.0f, 2e-3f) << c.input.z;
    }
}

TEST(QuaternionTest, EulerAnglesDescribeTheSameRotationEverywhereIncludingStraightUpAndDown) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line and can be split between them
    // in many ways. The test therefore compares the rotations and not the angles.
    std::vector<Quaternion> rotations = {Quaternion::Euler(90, 30, 0), Quaternion::Euler(-90, 30, 45),
                                         Quaternion::Euler(90, 0, 70), Quaternion::Identity()};
    Random random(7);
    for (int i = 0; i < 500; ++i) {
        rotations.push_back(random.Rotation());
    }
    for (const Quaternion& rotation : rotations) {
        const Vector3 angles = rotation.EulerAngles();
        for (float component : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(component, 0.0f);
            // Strict, because a tiny negative angle plus 360 can round to 360 in float.
            EXPECT_LT(component, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), rotation, 0.05f));
    }
}

TEST(QuaternionTest, ComposeInvertAndRotate) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::Euler(-50, 5, 120);
    const Vector3 v{1, -2, 0.5f};
    // In a product the right factor acts first: a * b turns by b and then by a.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-4f));
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
    EXPECT_NEAR((a * v).Length(), v.Length(), 1e-5f);
    // An axis of zero length gives no rotation instead of NaN.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity()));
    EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f);
    const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
    // Negating all four components leaves the rotation unchanged, so the angle between the two is
    // exactly 0.
    EXPECT_EQ(Quaternion::Angle(a, negated), 0.0f);
    // A quaternion of zeros has no length to divide by and becomes the identity.
    EXPECT_TRUE(SameRotation((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::Identity()));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));

    Random random(3);
    for (int i = 0; i < 200; ++i) {
        // The varied length shows that only the direction of the argument counts.
        const Vector3 forward = random.OnUnitSphere() * random.Range(0.1f, 10.0f);
        const Quaternion look = Quaternion::LookRotation(forward);
        EXPECT_TRUE(Near(look * Vector3::Forward(), forward.Normalized(), 1e-4f));
        const Vector3 up = look * Vector3::Up();
        // Up must stay at a right angle to the view and must not point below the horizon.
        EXPECT_NEAR(Vector3::Dot(up, forward.Normalized()), 0.0f, 1e-4f);
        EXPECT_GE(up.y, -1e-4f);  // never upside down
    }

    // Looking straight along the up vector has no unique answer, but it must still point there.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3{0, 3, 0});
    EXPECT_TRUE(Near(straightUp * Vector3::Forward(), Vector3::Up(), 1e-4f));
    // A half turn has no unique axis either, so only the direction reached is checked.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
                     Vector3::Back(), 1e-4f));
}

TEST(QuaternionTest, SlerpAndLerpInterpolateAlongTheShortArc) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.0f), to));
    // Unclamped, a factor of 2 carries on past the target to twice the 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0, 180, 0)));
    const Quaternion negatedTo{-to.x, -to.y, -to.z, -to.w};
    // The negated end is the same rotation but lies on the far side. Without flipping its sign,
    // halfway would be 135 degrees the other way instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negatedTo, 0.5f), Quaternion::Euler(0, 45, 0)));
    const Quaternion lerped = Quaternion::Lerp(from, negatedTo, 0.5f);
    // A straight blend of two unit quaternions is shorter than 1 between its ends, so the result
    // has to be normalised again.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(lerped, Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheAngleAndLandsExactly) {
    const Quaternion from = Quaternion::Euler(0, 0, 0);
    const Quaternion to = Quaternion::Euler(0, 100, 0);
    // The step is in degrees here, unlike the radians of the vector version.
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 70.0f, 1e-2f);

    const Quaternion landed = Quaternion::RotateTowards(from, to, 150);
    // Compares components, because an angle check would also accept the negated quaternion. A step
    // beyond the remaining 100 degrees must return the target itself.
    EXPECT_EQ(landed.x, to.x);
    EXPECT_EQ(landed.y, to.y);
    EXPECT_EQ(landed.z, to.z);
    EXPECT_EQ(landed.w, to.w);

    Quaternion current = Quaternion::Euler(20, -40, 10);
    const Quaternion target = Quaternion::Euler(-30, 120, 0);
    int steps = 0;
    // Runs until the angle is exactly 0. Two rotations are at most 180 degrees apart, so steps of
    // 12 need about 15 rounds at most; reaching 100 means that it stalled short of the target.
    while (Quaternion::Angle(current, target) > 0.0f && steps < 100) {
        const float before = Quaternion::Angle(current, target);
        current = Quaternion::RotateTowards(current, target, 12.0f);
        EXPECT_LE(Quaternion::Angle(current, target), before);
        ++steps;
    }
    EXPECT_TRUE(SameRotation(current, target, 0.0f));
    EXPECT_LT(steps, 100);
}

}  // namespace
}  // namespace halvorn
