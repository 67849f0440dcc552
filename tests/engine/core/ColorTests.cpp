/*
 * Pins how a float RGBA colour converts to and from hex text and HSV, and how it blends and
 * multiplies. Hex text holds eight bits per channel, so that direction clamps and rounds, while
 * HSV and the operators work on plain floats. Results that pass through inexact fractions are
 * compared with a tolerance, the others with plain equality.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvorn {
namespace {

// Returns an assertion result rather than a bool so that a failure prints both colours. A NaN
// channel fails, because comparisons with NaN are false.
testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

TEST(ColorTest, FromHexReadsSixOrEightDigitsInEitherCase) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Each pair of digits is divided by 255: 0x33 is 51, which gives 0.2. Six digits leave alpha
    // at 1.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#336699", {0.2f, 0.4f, 0.6f, 1}},
        {"#aBcDeF00", {171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 0}},
    };
    for (const Case& c : cases) {
        const auto color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_TRUE(Near(*color, c.expected)) << c.text;
    }
}

TEST(ColorTest, FromHexRejectsAnythingElse) {
    // Covers a missing hash, wrong digit counts and non-hex characters. The space, the minus sign
    // and the line break matter because common number parsers let some of these through.
    for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#FF0000001", "#GG0000", "#FF 000",
                             "#-F0000", "#ff0000ff\n"}) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
}

TEST(ColorTest, ToHexClampsRoundsAndRoundTrips) {
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ((Color{1, 0, 0.5f, 1}).ToHex(), "#FF0080FF");
    EXPECT_EQ((Color{1, 0, 0.5f, 1}).ToHex(false), "#FF0080");
    EXPECT_EQ((Color{2.5f, -1, 0.999f, 0}).ToHex(), "#FF00FF00");  // HDR and negative values clamp
    for (const char* text : {"#000000FF", "#12AB7F80", "#FFFFFF00", "#7F7F7F7F"}) {
        // Each byte must survive the trip through float and back unchanged.
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
}

TEST(ColorTest, HsvConvertsBothWaysAndAllowsBrightValues) {
    struct Case {
        Color rgb;
        HsvColor hsv;
    };
    // Hue is a fraction of a full turn, so green is 1/3. Greys have no hue and report 0. For (2,
    // 1, 1) the value is the largest channel, 2, and the saturation is (2 - 1) / 2.
    const Case cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1}},
        {{0, 1, 0, 1}, {1.0f / 3.0f, 1, 1}},
        {{0, 0, 1, 1}, {2.0f / 3.0f, 1, 1}},
        {{1, 0, 1, 1}, {5.0f / 6.0f, 1, 1}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {{0, 0, 0, 1}, {0, 0, 0}},
        {{2, 1, 1, 1}, {0, 0.5f, 2}},  // a glow colour keeps a value above 1
    };
    for (const Case& c : cases) {
        const HsvColor hsv = c.rgb.ToHsv();
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        EXPECT_TRUE(Near(Color::FromHsv(c.hsv), c.rgb));
    }
    EXPECT_TRUE(Near(Color::FromHsv(1.25f, 1, 1), Color::FromHsv(0.25f, 1, 1)));  // the hue wraps
    const Color orange{1, 0.598f, 0, 1};
    EXPECT_TRUE(Near(Color::FromHsv(orange.ToHsv()), orange));
}

TEST(ColorTest, LerpAndOperators) {
    EXPECT_TRUE(Near(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color{0.25f, 0.25f, 0.25f, 1}));
    // The factor 4 is clamped to 1, so the end colour comes back exactly.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::Clear(), 4.0f), Color::Clear());
    // Unclamped, 0 + 2 * 0.5 reaches 1; alpha stays at 1 because both ends have it.
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::Black(), Color{0.5f, 0.5f, 0.5f, 1}, 2.0f), Color::White()));
    EXPECT_EQ((Color{1, 0.5f, 0.25f, 1}) * (Color{0.5f, 0.5f, 0.5f, 0.5f}),
              (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    // Scaling by a number scales alpha as well; WithAlpha changes alpha alone.
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::White() - Color::White(), Color::Clear());
    EXPECT_EQ((Color{0.2f, 0.3f, 0.4f}).a, 1.0f);
    EXPECT_EQ(Color::White().WithAlpha(0.0f), (Color{1, 1, 1, 0}));
}

}  // namespace
}  // namespace halvorn
