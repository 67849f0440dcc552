#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"

namespace halvorn {

struct LayerMaskHelpers {
    // Whether the mask holds the layer. Layers wrap at 32 the way shift counts do, so -1 is layer 31.
    static bool Contains(uint32_t mask, int layer) {
        const int bit = Mathf::PositiveModulo(layer, 32);
        return ((mask >> bit) & 1u) != 0;
    }

    // The highest layer in the mask, -1 for an empty mask.
    static int LayerMaskToLayer(uint32_t mask) { return static_cast<int>(std::bit_width(mask)) - 1; }
};

}  // namespace halvorn
