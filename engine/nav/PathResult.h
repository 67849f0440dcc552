#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

// What a seeker's request comes back with. No way, or a way that stops short of the end, is an error
// with no corners.
struct PathResult {
    bool Error = false;
    // From the start to the end, both snapped onto the mesh, each on the walkable surface.
    std::vector<Vector3> Corners;
};

}  // namespace halvorn
