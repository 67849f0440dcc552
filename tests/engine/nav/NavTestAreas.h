#pragma once

#include "engine/nav/NavGeometry.h"

namespace halvorn::testing {

// A square floor whose top is at y = 0, from -half to +half on x and z, fenced by four 3 m walls.
inline NavGeometry WalledArea(float half) {
    NavGeometry geometry;
    geometry.AddWalkableBox({0, -0.5f, 0}, {half, 0.5f, half});
    const float thickness = 0.5f;
    geometry.AddObstacleBox({0, 1.5f, half - thickness / 2}, {half, 1.5f, thickness / 2});
    geometry.AddObstacleBox({0, 1.5f, -half + thickness / 2}, {half, 1.5f, thickness / 2});
    geometry.AddObstacleBox({half - thickness / 2, 1.5f, 0}, {thickness / 2, 1.5f, half});
    geometry.AddObstacleBox({-half + thickness / 2, 1.5f, 0}, {thickness / 2, 1.5f, half});
    return geometry;
}

}  // namespace halvorn::testing
