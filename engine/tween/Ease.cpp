/*
 * Turns a tween's progress into eased progress by closed formulas that keep no state, and
 * translates eases to and from their names. EvaluateEase settles both ends first, so the formulas
 * below it only see t strictly between 0 and 1. The in-out curves pass through 0.5 at the middle,
 * where their two halves have to meet. One name table serves both directions, indexed by the
 * numeric value of the ease.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace halvorn {

namespace {

constexpr float HALF_PI = 1.57079632679489661923f;
constexpr float PI = 3.14159265358979323846f;
constexpr float TWO_PI = 6.28318530717958647692f;

// The position in this table is the ease's numeric value, so the order has to follow the enum. The
// assertion below compares only the count: two names swapped would still compile, and content
// would get the wrong curve.
constexpr std::array<std::string_view, 31> EASE_NAMES = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(EASE_NAMES.size() == static_cast<size_t>(Ease::InOutBounce) + 1, "a name for every ease");

// Four parabolas of the same steepness, each shifted to its own lowest point and raised so that it
// meets its neighbour at 1. The first reaches 1 at t = 1/2.75; the next dips to 0.75 at 1.5/2.75,
// then come dips to 0.9375 and 0.984375. For t = 0.5 the second applies: 0.5 - 0.5455 = -0.0455,
// squared and times 7.5625 is 0.0156, which gives 0.7656.
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) {
        return N * t * t;
    }
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// The phase shift that makes the damped sine start from zero for the given amplitude.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised through the reference because the caller multiplies by it
    // afterwards. A sine of height 1 needs a quarter period of shift, which is what the formula
    // below gives for 1; under 1, asin would have no answer.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / TWO_PI * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) {
        period = 0.3f;
    }
    const float s = ElasticShift(amplitude, period);
    // Time now runs from -1 to 0, so the swing grows from 1/1024 of the amplitude to all of it,
    // and at the end the shifted sine is -1/amplitude, which makes the result 1.
    t -= 1.0f;
    return -(amplitude * std::exp2(10.0f * t) * std::sin((t - s) * TWO_PI / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) {
        period = 0.3f;
    }
    const float s = ElasticShift(amplitude, period);
    // At t = 0 the sine is -1/amplitude, so the product is -1 and the curve starts from 0; the
    // swing then dies away around 1.
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * TWO_PI / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (period <= 0.0f) {
        period = 0.45f;
    }
    const float s = ElasticShift(amplitude, period);
    // Time becomes -1 to 1 with the middle at 0. There both branches give 0.5, the first as -0.5
    // times -1 and the second as -0.5 + 1, so the halves join without a jump.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) {
        return -0.5f * amplitude * std::exp2(10.0f * t) * std::sin((t - s) * TWO_PI / period);
    }
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * TWO_PI / period) * 0.5f + 1.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends are pinned so that a finished tween lands exactly on its value whatever the curve's rounding.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        // The in-out powers share one pattern: the factor 2, 4, 8 or 16 brings the first half to
        // 0.5 at t = 0.5, and the second half is the first one turned around. For t = 0.75 here, 1
        // - 2 * 0.25 * 0.25 = 0.875.
        case Ease::InOutQuad:
            if (t < 0.5f) {
                return 2.0f * t * t;
            }
            t = 1.0f - t;
            return 1.0f - 2.0f * t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t = 1.0f - t;
            return 1.0f - t * t * t;
        case Ease::InOutCubic:
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            t = 1.0f - t;
            return 1.0f - 4.0f * t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t = 1.0f - t;
            return 1.0f - t * t * t * t;
        case Ease::InOutQuart:
            if (t < 0.5f) {
                return 8.0f * t * t * t * t;
            }
            t = 1.0f - t;
            return 1.0f - 8.0f * t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = 1.0f - t;
            return 1.0f - t * t * t * t * t;
        case Ease::InOutQuint:
            if (t < 0.5f) {
                return 16.0f * t * t * t * t * t;
            }
            t = 1.0f - t;
            return 1.0f - 16.0f * t * t * t * t * t;
        // Just above t = 0 this is about 1/1024, not 0; the pinned start hides that small step.
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) {
                return 0.5f * std::exp2(20.0f * t - 10.0f);
            }
            return 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            t = 1.0f - t;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            if (t < 0.5f) {
                return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            }
            t = 2.0f - 2.0f * t;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period);
        // Negative until t = s / (s + 1). With the default overshoot the lowest point is about
        // -0.1, near t = 0.42.
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack: {
            // The customary widening keeps the in-out overshoot as deep as the one-sided curves'.
            const float s2 = s * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * (t * t * ((s2 + 1.0f) * t - s2));
            }
            t -= 2.0f;
            return 0.5f * (t * t * ((s2 + 1.0f) * t + s2) + 2.0f);
        }
        case Ease::InBounce:
            // The other bounces are built from OutBounce: this one is turned around, and
            // InOutBounce joins a half-size copy of each. For t = 0.25 that gives 0.5 * (1 -
            // OutBounce(0.5)) = 0.117.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) {
                return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            }
            return 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value that is no member of the enum, which then moves linearly.
    return t;
}

std::string_view ToString(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // A value outside the enum gives an empty name instead of reading past the table.
    return index < EASE_NAMES.size() ? EASE_NAMES[index] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < EASE_NAMES.size(); ++i) {
        if (EASE_NAMES[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace halvorn
