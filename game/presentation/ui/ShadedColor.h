#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace halvorn {

// The interface's shade rule: a positive shade lightens a colour towards white and makes it richer and
// brighter, a negative one darkens it towards black and makes it richer; 0 keeps it. The result is
// opaque, and its value may go above 1.
Color GetShadedColor(Color color, int32_t shade);

// The interface's default tint.
inline constexpr Color UI_DEFAULT_COLOR{0.2224101f, 0.5468397f, 0.9245283f, 1.0f};

}  // namespace halvorn
