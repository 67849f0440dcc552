/*
 * Blends colours and converts them between float components, hex text and HSV. Components run from
 * 0 to 1: writing hex clamps them to that range, while blending does not. Reading divides a byte
 * by 255 and writing multiplies by 255 and rounds, so hex text comes back with the same values.
 */
#include "engine/core/Color.h"

#include <cmath>

#include "engine/core/Math.h"

namespace halvorn {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int ToByte(float component) {
    return Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f);
}

void AppendHexByte(std::string& text, int value) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    text.push_back(DIGITS[(value >> 4) & 0xF]);
    text.push_back(DIGITS[value & 0xF]);
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

// A t outside 0 to 1 goes past the ends: from 0.2 to 0.6 at 1.5 gives 0.8.
Color Color::LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1, so six digits give an opaque colour.
    float components[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const int high = HexDigitValue(text[i * 2]);
        const int low = HexDigitValue(text[i * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "80" gives 8 * 16 + 0 = 128, which is about 0.502.
        components[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{components[0], components[1], components[2], components[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    std::string text = "#";
    AppendHexByte(text, ToByte(r));
    AppendHexByte(text, ToByte(g));
    AppendHexByte(text, ToByte(b));
    if (withAlpha) {
        AppendHexByte(text, ToByte(a));
    }
    return text;
}

HsvColor Color::ToHsv() const {
    const float maxComponent = std::fmax(r, std::fmax(g, b));
    const float minComponent = std::fmin(r, std::fmin(g, b));
    const float delta = maxComponent - minComponent;
    HsvColor hsv;
    hsv.v = maxComponent;
    // Keeps both divisions below from dividing by zero. Written as negations, the tests also hold
    // for NaN.
    if (!(maxComponent > 0.0f) || !(delta > 0.0f)) {
        return hsv;  // grey: no hue, no saturation
    }
    hsv.s = delta / maxComponent;
    float hue;
    // The hue is counted in sixths of the circle, from red at 0, green at 2 or blue at 4. For (1,
    // 0, 0.5) it is -0.5, so it has to be wrapped into 0 to 1 afterwards.
    if (maxComponent == r) {
        hue = (g - b) / delta;
    } else if (maxComponent == g) {
        hue = 2.0f + (b - r) / delta;
    } else {
        hue = 4.0f + (r - g) / delta;
    }
    hsv.h = Mathf::Repeat(hue / 6.0f, 1.0f);
    return hsv;
}

// Splits the circle into six sectors; in each, one component is v, one is p and the third moves
// between them as q or t. With h 0.5 and s and v 1, the sector is 3 and the fraction 0, which
// gives (0, 1, 1).
Color Color::FromHsv(float h, float s, float v) {
    s = Mathf::Clamp01(s);
    const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Should rounding make the sector exactly 6, index 5 with fraction 1 gives the same colour as
    // hue 0.
    const int index = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
    const float fraction = sector - static_cast<float>(index);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * fraction);
    const float t = v * (1.0f - s * (1.0f - fraction));
    switch (index) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

}  // namespace halvorn
