#pragma once

#include "engine/core/Color.h"

namespace halvorn {

// The game's palette.
struct HalvornColors {
    static constexpr Color Blue{0.2224101f, 0.5468397f, 0.9245283f, 1.0f};
    static constexpr Color Green{0.402f, 0.812f, 0.0f, 1.0f};
    static constexpr Color Purple{0.575f, 0.175f, 1.0f, 1.0f};
    static constexpr Color Orange{1.0f, 0.598f, 0.0f, 1.0f};
    static constexpr Color Red{0.906f, 0.298f, 0.235f, 1.0f};
    static constexpr Color DarkGrey{0.189f, 0.201f, 0.245f, 1.0f};
    static constexpr Color LightGrey{0.782f, 0.806f, 0.887f, 1.0f};
};

}  // namespace halvorn
