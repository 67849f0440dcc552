/*
 * Turns simple shapes into the two lists a navmesh build reads: walkable triangles and obstacle
 * outlines. Boxes become eight corners, cylinders and capsules rings of points. Walkable shapes
 * end in AddFacingTriangle, which settles the winding; obstacle shapes end in AddObstaclePoints,
 * which flattens the points to x and z and keeps their height range.
 */
#include "engine/nav/NavGeometry.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace halvorn {

namespace {

// Corner i has the +x half extent when bit 0 is set, +y for bit 1, +z for bit 2.
std::array<Vector3, 8> BoxCorners(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x,
                            (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z};
        corners[i] = center + rotation * local;
    }
    return corners;
}

// Entry i must be the axis that bit i picks in BoxCorners, since AddWalkableBox uses one index for
// both.
constexpr Vector3 AXES[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};

// Enough sides that the outline stays within 4 % of the true radius.
constexpr int CIRCLE_SIDES = 12;

}  // namespace

void NavGeometry::AddFacingTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    // Swapping two corners reverses the normal. A triangle edge-on to outward gives 0 and keeps
    // its order.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, c);
    _walkable.push_back(a);
    _walkable.push_back(b);
    _walkable.push_back(c);
}

void NavGeometry::AddWalkableTriangle(Vector3 a, Vector3 b, Vector3 c) {
    AddFacingTriangle(a, b, c, Vector3::Up());
}

void NavGeometry::AddWalkableBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    const std::array<Vector3, 8> corners = BoxCorners(center, halfExtents, rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // For axis 0 the bits are 1, 2 and 4, so the faces are corners 0, 2, 6, 4 and 1, 3, 7, 5.
        // Both run around in the same sense, which leaves one of them facing inward until
        // AddFacingTriangle turns it.
        const int bit = 1 << axis;
        const int u = 1 << ((axis + 1) % 3);
        const int v = 1 << ((axis + 2) % 3);
        for (int side : {0, bit}) {
            // The face's corners in order around it, so that (0, 1, 2) and (0, 2, 3) cover it.
            const Vector3 quad[4] = {corners[side], corners[side | u], corners[side | u | v],
                                     corners[side | v]};
            const Vector3 outward = rotation * (AXES[axis] * (side ? 1.0f : -1.0f));
            AddFacingTriangle(quad[0], quad[1], quad[2], outward);
            AddFacingTriangle(quad[0], quad[2], quad[3], outward);
        }
    }
}

void NavGeometry::AddObstacleBox(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    const std::array<Vector3, 8> corners = BoxCorners(center, halfExtents, rotation);
    AddObstaclePoints(corners);
}

void NavGeometry::AddCircle(std::vector<Vector3>& points, Vector3 center, float radius, float low,
                            float high) {
    // The polygon's corners lie outside the circle so that its sides never cut into the shape.
    const float cornerRadius = radius / std::cos(Mathf::PI / CIRCLE_SIDES);
    // Each corner is added at both heights because AddObstaclePoints takes MinY and MaxY from the
    // points. For a radius of 1 the corners lie at about 1.035 and the middles of the sides at 1.
    for (int i = 0; i < CIRCLE_SIDES; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / CIRCLE_SIDES;
        const float x = center.x + cornerRadius * std::cos(angle);
        const float z = center.z + cornerRadius * std::sin(angle);
        points.push_back({x, low, z});
        points.push_back({x, high, z});
    }
}

void NavGeometry::AddObstacleCylinder(Vector3 baseCenter, float radius, float height) {
    std::vector<Vector3> points;
    AddCircle(points, baseCenter, radius, baseCenter.y, baseCenter.y + height);
    AddObstaclePoints(points);
}

void NavGeometry::AddObstacleCapsule(Vector3 a, Vector3 b, float radius) {
    std::vector<Vector3> points;
    // Seen from above, the hull of the two rings stands for the capsule's outline. With a at
    // height 0.5, b at 1.5 and a radius of 0.5, the obstacle stands from 0 to 2.
    for (Vector3 center : {a, b}) AddCircle(points, center, radius, center.y - radius, center.y + radius);
    AddObstaclePoints(points);
}

void NavGeometry::AddObstaclePoints(std::span<const Vector3> points) {
    // An obstacle in the list therefore has at least one point, which ConvexHull in the build
    // depends on.
    if (points.empty()) return;
    NavObstacle obstacle;
    obstacle.MinY = points[0].y;
    obstacle.MaxY = points[0].y;
    // Tracked per point, since comparisons with NaN are false and a running minimum or maximum can
    // lose it.
    bool finiteHeights = true;
    for (const Vector3& point : points) {
        obstacle.Points.push_back({point.x, point.z});
        obstacle.MinY = Mathf::Min(obstacle.MinY, point.y);
        obstacle.MaxY = Mathf::Max(obstacle.MaxY, point.y);
        finiteHeights = finiteHeights && Mathf::IsFinite(point.y);
    }
    // Kept unreadable rather than dropped, so that the build names the broken shape.
    if (!finiteHeights) obstacle.MinY = obstacle.MaxY = std::numeric_limits<float>::quiet_NaN();
    _obstacles.push_back(std::move(obstacle));
}

}  // namespace halvorn
