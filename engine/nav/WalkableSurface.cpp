/*
 * Answers how high the ground is under a point, from the walkable triangles alone. The constructor
 * filters the triangles by slope and lists each in the buckets of a flat x/z grid; HeightBelow
 * then looks in the single bucket holding the point and tests its triangles with HeightOver.
 * Nothing changes after construction.
 */
#include "engine/nav/WalkableSurface.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

namespace {

constexpr float BUCKET_SIZE = 4.0f;  // metres
// Points on a shared edge must find one of its triangles, whichever way rounding went.
constexpr float EDGE_SLACK = 1e-4f;

// The height of the triangle's plane at (x, z), if (x, z) lies within it seen from above.
std::optional<float> HeightOver(const Vector3& a, const Vector3& b, const Vector3& c, float x, float z) {
    // Twice the signed area of the triangle seen from above. Its sign cancels in the divisions
    // below, so either winding works.
    const float determinant = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
    if (std::fabs(determinant) < 1e-12f) return std::nullopt;  // upright: seen edge-on from above
    // The weights of a, b and c at the point, which sum to 1. All are positive inside the
    // triangle, and one turns negative beyond an edge: -0.00005 still passes the slack, -0.001
    // does not.
    const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / determinant;
    const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / determinant;
    const float w = 1.0f - u - v;
    if (u < -EDGE_SLACK || v < -EDGE_SLACK || w < -EDGE_SLACK) return std::nullopt;
    return u * a.y + v * b.y + w * c.y;
}

}  // namespace

bool WalkableSurface::IsWalkable(Vector3 a, Vector3 b, Vector3 c, float maxSlopeDegrees) {
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const float length = normal.Length();
    // The length test comes first, so a triangle without area never divides by zero. The quotient
    // is the cosine of the tilt from level: a limit of 30 degrees asks for more than about 0.866,
    // and a downward face is negative.
    return length > 0.0f && normal.y / length > std::cos(maxSlopeDegrees * Mathf::DEG2RAD);
}

WalkableSurface::WalkableSurface(const std::vector<Vector3>& triangles, float maxSlopeDegrees) {
    // These are plan coordinates: the y of each Vector2 holds a world z.
    Vector2 low{INFINITY, INFINITY};
    Vector2 high{-INFINITY, -INFINITY};
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Triangle triangle{triangles[i], triangles[i + 1], triangles[i + 2]};
        if (!IsWalkable(triangle.A, triangle.B, triangle.C, maxSlopeDegrees)) continue;
        _triangles.push_back(triangle);
        for (const Vector3& corner : {triangle.A, triangle.B, triangle.C}) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.z)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.z)};
        }
    }
    if (_triangles.empty()) return;
    _origin = low;
    // Origin and counts must be set before the loop below, since Column and Row read them. An
    // extent of 10 m gives 10 / 4, cut to 2, plus 1: three columns.
    _columns = 1 + static_cast<int>((high.x - low.x) / BUCKET_SIZE);
    _rows = 1 + static_cast<int>((high.y - low.y) / BUCKET_SIZE);
    _buckets.resize(static_cast<size_t>(_columns) * static_cast<size_t>(_rows));
    for (size_t i = 0; i < _triangles.size(); ++i) {
        const Triangle& t = _triangles[i];
        const Vector2 from{std::min({t.A.x, t.B.x, t.C.x}), std::min({t.A.z, t.B.z, t.C.z})};
        const Vector2 to{std::max({t.A.x, t.B.x, t.C.x}), std::max({t.A.z, t.B.z, t.C.z})};
        // Widening the bounds also lists a triangle that starts 4 m from the origin in column 0,
        // so a point just short of its edge can still find it.
        for (int row = Row(from.y - EDGE_SLACK); row <= Row(to.y + EDGE_SLACK); ++row) {
            for (int column = Column(from.x - EDGE_SLACK); column <= Column(to.x + EDGE_SLACK); ++column)
                _buckets[static_cast<size_t>(row * _columns + column)].push_back(i);
        }
    }
}

int WalkableSurface::Column(float x) const {
    // A point outside the grid lands in a border bucket, where the triangle test turns it away.
    // The clamp needs at least one column, which is why HeightBelow returns early when there are
    // no buckets.
    return std::clamp(static_cast<int>(std::floor((x - _origin.x) / BUCKET_SIZE)), 0, _columns - 1);
}

int WalkableSurface::Row(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - _origin.y) / BUCKET_SIZE)), 0, _rows - 1);
}

std::optional<float> WalkableSurface::HeightBelow(Vector3 point, float depth, float tolerance) const {
    if (_buckets.empty()) return std::nullopt;
    std::optional<float> highest;
    for (size_t index : _buckets[static_cast<size_t>(Row(point.z) * _columns + Column(point.x))]) {
        const Triangle& t = _triangles[index];
        const std::optional<float> height = HeightOver(t.A, t.B, t.C, point.x, point.z);
        // With a point at height 3, depth 2 and tolerance 0.5, heights from 1 to 3.5 qualify;
        // floors at 1.2 and 3.1 give 3.1.
        if (!height || *height > point.y + tolerance || *height < point.y - depth) continue;
        if (!highest || *height > *highest) highest = height;
    }
    return highest;
}

}  // namespace halvorn
