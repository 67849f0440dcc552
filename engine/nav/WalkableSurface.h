#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

// The surfaces agents stand on, as the build was given them, for reading the height of the ground under
// a point. Only the walkable triangles count.
class WalkableSurface {
public:
    // Three vertices per triangle, wound as NavGeometry winds its walkable triangles.
    WalkableSurface(const std::vector<Vector3>& triangles, float maxSlopeDegrees);

    // Whether agents stand on a triangle so wound: it faces up, at most `maxSlopeDegrees` from level.
    static bool IsWalkable(Vector3 a, Vector3 b, Vector3 c, float maxSlopeDegrees);

    // The highest surface under (x, z) of `point` that lies at most `tolerance` above it and at most
    // `depth` below it; none when no surface lies there.
    std::optional<float> HeightBelow(Vector3 point, float depth, float tolerance) const;

private:
    struct Triangle {
        Vector3 A, B, C;
    };

    int Column(float x) const;
    int Row(float z) const;

    std::vector<Triangle> _triangles;
    // A coarse grid over x and z, each cell listing the triangles whose bounds touch it, so that a height
    // costs a handful of triangle tests on a base of many floors.
    Vector2 _origin;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::vector<size_t>> _buckets;
};

}  // namespace halvorn
