#pragma once

#include <string>

#include "engine/render/MeshShapes.h"

namespace halvorn {

// Below this alpha a tint is drawn see-through.
inline constexpr float OPAQUE_ALPHA = 0.999f;

// What instances must share to be drawn with one call: a mesh and a material look.
struct BatchLook {
    MeshShapes::Shape Shape = MeshShapes::Shape::Box;
    bool Transparent = false;
    bool CastShadows = true;
    std::string BaseMap;   // texture name; empty for none
    std::string AlphaMap;  // texture name; empty for none

    bool operator==(const BatchLook&) const = default;
};

}  // namespace halvorn
