#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvorn {

struct HsvColor {
    float h = 0.0f;  // hue as a fraction of the colour wheel, in [0, 1)
    float s = 0.0f;
    float v = 0.0f;  // may exceed 1 for bright (HDR) colours
};

// Linear red, green, blue and alpha. Components may exceed 1 (glow colours); only ToHex clamps.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t);

    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA" (or "#RRGGBB"), upper case, each component clamped to 0..1 and rounded to a byte.
    std::string ToHex(bool withAlpha = true) const;

    HsvColor ToHsv() const;
    // The hue wraps around; saturation is clamped to 0..1; value is kept as given. Alpha is 1.
    static Color FromHsv(float h, float s, float v);
    static Color FromHsv(HsvColor hsv) { return FromHsv(hsv.h, hsv.s, hsv.v); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Component-wise, as tints combine.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    friend constexpr bool operator==(Color x, Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

}  // namespace halvorn
