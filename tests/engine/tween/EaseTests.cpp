/*
 * Checks EvaluateEase against formulas written out separately in double precision, then checks its
 * end values, its optional parameters and the names of the eases. Cases pairs each ease with its
 * expected curve, and the first test samples both at quarter points. Loops over all eases count
 * from 0 to InOutBounce, which they take to be the last member of the enum, so a new ease has to
 * keep that true and gain a row in Cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace halvorn {
namespace {

constexpr double PI = 3.14159265358979323846;
// Passed explicitly so the results don't rest on the default. It is above 1, so it also works as
// an elastic amplitude without being raised.
constexpr double OVERSHOOT = 3.0;

// The textbook closed forms, written out here on their own so the table checks the engine's maths
// rather than repeating it.
double Bounce(double t) {
    // n is d squared, so the first arc reaches exactly 1 at t = 1 / d. The later arcs are the same
    // parabola moved sideways and raised to dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the
    // second arc gives (1.375 - 1.5)^2 + 0.75 = 0.765625.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

// The phase shift s makes the curve hit 1 at t = 1, where the sine term becomes -1 / a. The
// amplitude must be at least 1, since asin(1 / a) has no real value below that. At t = 0 a small
// remainder of the order of 2^-10 can be left, so the table handles the ends itself.
double ElasticIn(double t, double a, double p) {
    const double s = p / (2 * PI) * std::asin(1 / a);
    return -(a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * PI / p));
}

// Mirrors the in form: the phase shift gives exactly 0 at t = 0, and the remainder is left at t =
// 1 instead.
double ElasticOut(double t, double a, double p) {
    const double s = p / (2 * PI) * std::asin(1 / a);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * PI / p) + 1;
}

double ElasticInOut(double t, double a, double p) {
    const double s = p / (2 * PI) * std::asin(1 / a);
    // Maps t to -1..1 so each half has its own decaying side. Both halves give 0.5 at u = 0, so
    // the curve has no jump in the middle.
    const double u = 2 * t - 1;
    if (u < 0) return -0.5 * a * std::pow(2, 10 * u) * std::sin((u - s) * 2 * PI / p);
    return 0.5 * a * std::pow(2, -10 * u) * std::sin((u - s) * 2 * PI / p) + 1;
}

struct EaseCase {
    Ease ease;
    std::function<double(double)> expected;
};

// One row per ease, 31 in all. Rows carry their ease, so their order is free, but the test
// compares their count with the enum.
std::vector<EaseCase> Cases() {
    const double s = OVERSHOOT;
    // The in-out form of back uses a larger overshoot, here 3 * 1.525 = 4.575, because each half
    // covers only half of the change.
    const double s2 = s * 1.525;
    return {
        {Ease::Linear, [](double t) { return t; }},
        {Ease::InSine, [](double t) { return 1 - std::cos(t * PI / 2); }},
        {Ease::OutSine, [](double t) { return std::sin(t * PI / 2); }},
        {Ease::InOutSine, [](double t) { return -(std::cos(PI * t) - 1) / 2; }},
        {Ease::InQuad, [](double t) { return std::pow(t, 2); }},
        {Ease::OutQuad, [](double t) { return 1 - std::pow(1 - t, 2); }},
        {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
        {Ease::InCubic, [](double t) { return std::pow(t, 3); }},
        {Ease::OutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
        {Ease::InOutCubic,
         [](double t) { return t < 0.5 ? 4 * std::pow(t, 3) : 1 - std::pow(-2 * t + 2, 3) / 2; }},
        {Ease::InQuart, [](double t) { return std::pow(t, 4); }},
        {Ease::OutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
        {Ease::InOutQuart,
         [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
        {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
        {Ease::OutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
        {Ease::InOutQuint,
         [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
        {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
        {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
        {Ease::InOutExpo,
         [](double t) {
             // Without this the formula would give 2^-10 / 2, about 0.0005, at t = 0, far outside
             // the tolerance of the test.
             if (t == 0 || t == 1) return t;
             return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
         }},
        {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {Ease::OutCirc, [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
        {Ease::InOutCirc,
         [](double t) {
             return t < 0.5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
         }},
        // The overshoot argument is the elastic amplitude; the period defaults to 0.3 (0.45 in-out).
        {Ease::InElastic, [s](double t) { return t == 0 || t == 1 ? t : ElasticIn(t, s, 0.3); }},
        {Ease::OutElastic, [s](double t) { return t == 0 || t == 1 ? t : ElasticOut(t, s, 0.3); }},
        {Ease::InOutElastic, [s](double t) { return t == 0 || t == 1 ? t : ElasticInOut(t, s, 0.45); }},
        {Ease::InBack, [s](double t) { return (s + 1) * t * t * t - s * t * t; }},
        {Ease::OutBack, [s](double t) { return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2); }},
        {Ease::InOutBack,
         [s2](double t) {
             // At t = 0.25 this is 0.25 * (5.575 * 0.5 - 4.575) / 2, about -0.223: the curve first
             // pulls back below its start.
             return t < 0.5 ? std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2) / 2
                            : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
         }},
        {Ease::InBounce, [](double t) { return 1 - Bounce(1 - t); }},
        {Ease::OutBounce, [](double t) { return Bounce(t); }},
        {Ease::InOutBounce,
         [](double t) { return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2; }},
    };
}

TEST(EaseTest, EveryEaseMatchesItsClosedFormAtQuarterPoints) {
    const std::vector<EaseCase> cases = Cases();
    ASSERT_EQ(cases.size(), static_cast<size_t>(Ease::InOutBounce) + 1) << "one row per ease";
    for (const EaseCase& row : cases) {
        // These five values are exact in float, so the casts add no error of their own to the
        // comparison.
        for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            EXPECT_NEAR(EvaluateEase(row.ease, static_cast<float>(t), static_cast<float>(OVERSHOOT)),
                        row.expected(t), 2e-5)
                << ToString(row.ease) << " at " << t;
        }
    }
}

// Compares with EXPECT_EQ and no tolerance, because a finished tween must land on its end value.
// The parameters include an amplitude below 1 and a period of 0, which stands for the default
// period.
TEST(EaseTest, EveryEaseIsExactlyZeroAtZeroAndOneAtOneForAnyParameters) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (const float parameter : {DEFAULT_OVERSHOOT, 0.1f, 3.0f, 6.0f}) {
            for (const float period : {0.0f, 0.2f, 0.7f}) {
                EXPECT_EQ(EvaluateEase(ease, 0.0f, parameter, period), 0.0f) << ToString(ease);
                EXPECT_EQ(EvaluateEase(ease, 1.0f, parameter, period), 1.0f) << ToString(ease);
                // Progress outside the range is held at the ends.
                EXPECT_EQ(EvaluateEase(ease, -0.5f, parameter, period), 0.0f) << ToString(ease);
                EXPECT_EQ(EvaluateEase(ease, 1.5f, parameter, period), 1.0f) << ToString(ease);
            }
        }
    }
}

TEST(EaseTest, BackOvershootControlsHowFarTheCurvePullsPastItsEnd) {
    // Out-back peaks at 1 + 4s^3 / (27 (s+1)^2) (where its derivative vanishes).
    for (const double s : {0.1, 1.70158, 3.0, 6.0}) {
        double peak = 0;
        // Finds the peak by sampling 10001 points. For s = 3 the formula gives 1 + 108 / 432 =
        // 1.25, reached at t = 0.5.
        for (int i = 0; i <= 10000; ++i) {
            peak = std::max(
                peak, static_cast<double>(EvaluateEase(Ease::OutBack, i / 10000.0f, static_cast<float>(s))));
        }
        EXPECT_NEAR(peak, 1 + 4 * s * s * s / (27 * (s + 1) * (s + 1)), 1e-4) << "overshoot " << s;
    }
    // Leaving the overshoot out must equal passing 1.70158.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 0.6f), EvaluateEase(Ease::OutBack, 0.6f, 1.70158f));
}

TEST(EaseTest, ElasticTakesAmplitudeAndPeriodWithCustomaryDefaults) {
    for (const float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
        // A period of 0 means unset: 0.3 for in and out, 0.45 for in-out.
        EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, t, 1.0f, 0.0f),
                        EvaluateEase(Ease::OutElastic, t, 1.0f, 0.3f));
        EXPECT_FLOAT_EQ(EvaluateEase(Ease::InElastic, t, 1.0f, 0.0f),
                        EvaluateEase(Ease::InElastic, t, 1.0f, 0.3f));
        EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutElastic, t, 1.0f, 0.0f),
                        EvaluateEase(Ease::InOutElastic, t, 1.0f, 0.45f));
        // An amplitude below 1 cannot reach the ends, so it counts as 1.
        EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, t, 0.4f, 0.5f),
                        EvaluateEase(Ease::OutElastic, t, 1.0f, 0.5f));
        // An amplitude and a period that both differ from the defaults show that the two arguments
        // reach the formula.
        EXPECT_NEAR(EvaluateEase(Ease::OutElastic, t, 2.0f, 0.5f), ElasticOut(t, 2.0, 0.5), 2e-5);
        EXPECT_NEAR(EvaluateEase(Ease::InElastic, t, 1.0f, 0.5f), ElasticIn(t, 1.0, 0.5), 2e-5);
    }
}

TEST(EaseTest, NamesRoundTripAndOnlyExactMemberNamesParse) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        const std::string name(ToString(ease));
        // An assertion that stops the test, since parsing an empty name would say nothing about
        // the round trip.
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseEase(name), ease) << name;
    }
    EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
    EXPECT_EQ(ParseEase("InOutSine"), Ease::InOutSine);
    // Wrong case, a stray space at the end or in the middle, a valid name with more letters after
    // it, and a word that is no ease: matching is exact, with no trimming and no prefix match.
    for (const char* bad : {"", "outback", "OutBack ", "Out Back", "OutBackward", "Flash"}) {
        EXPECT_EQ(ParseEase(bad), std::nullopt) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace halvorn
