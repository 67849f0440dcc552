/*
 * Computes a tint in two passes: a blend towards white or black, then a saturation and value shift
 * in HSV.
 */
#include "game/presentation/ui/ShadedColor.h"

#include <algorithm>

namespace halvorn {

namespace {

constexpr float BLEND_PER_SHADE = 0.25f;
constexpr float LIGHT_SATURATION_PER_SHADE = 0.075f;
constexpr float LIGHT_VALUE_PER_SHADE = 0.05f;
constexpr float DARK_PER_SHADE = 0.06f;

}  // namespace

Color GetShadedColor(Color color, int32_t shade) {
    if (shade == 0) return color.WithAlpha(1.0f);
    const float steps = static_cast<float>(shade > 0 ? shade : -shade);
    const Color towards = shade > 0 ? Color::White() : Color::Black();
    // Four steps reach the full blend: shade 2 gives 0.5, while shade 5 gives 1.25, capped to 1.
    const Color blended = Color::Lerp(color, towards, std::min(1.0f, steps * BLEND_PER_SHADE));
    HsvColor hsv = blended.ToHsv();
    if (shade > 0) {
        // Not capped here: shade 2 adds 0.15 saturation and 0.1 value.
        hsv.s += steps * LIGHT_SATURATION_PER_SHADE;
        hsv.v += steps * LIGHT_VALUE_PER_SHADE;
    } else {
        hsv.s += steps * DARK_PER_SHADE;
        hsv.v += steps * DARK_PER_SHADE;
    }
    return Color::FromHsv(hsv).WithAlpha(1.0f);
}

}  // namespace halvorn
