#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

// Something agents walk around: the convex outline of its points seen from above (x and z of the
// world), standing from MinY to MaxY.
struct NavObstacle {
    std::vector<Vector2> Points;  // x is world x, y is world z; any order, the outline is their hull
    float MinY = 0.0f;
    float MaxY = 0.0f;
};

// What a navmesh is built from, in world space: the surfaces agents walk on and the obstacles standing
// on them. The scene's colliders are turned into this by one adapter, so the build knows nothing of
// physics and tools can build from hand-made geometry.
class NavGeometry {
public:
    // A lone surface is walked on from above, whatever the order of its corners.
    void AddWalkableTriangle(Vector3 a, Vector3 b, Vector3 c);
    // All six faces; only the ones flat enough (usually the top) become walkable.
    void AddWalkableBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity());

    void AddObstacleBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity());
    // Upright, from its base centre up by `height`.
    void AddObstacleCylinder(Vector3 baseCenter, float radius, float height);
    // Every point within `radius` of the segment from a to b (a sphere when a == b).
    void AddObstacleCapsule(Vector3 a, Vector3 b, float radius);
    // Any convex shape, by points on or around it; its outline from above is their hull.
    void AddObstaclePoints(std::span<const Vector3> points);

    // Three vertices per triangle, each wound so that its normal (Cross(b - a, c - a)) points out of
    // the surface's walkable side.
    const std::vector<Vector3>& WalkableTriangles() const { return _walkable; }
    const std::vector<NavObstacle>& Obstacles() const { return _obstacles; }

private:
    void AddFacingTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward);
    // The outline of a circle of `radius` around `center`, seen from above, at heights low and high.
    static void AddCircle(std::vector<Vector3>& points, Vector3 center, float radius, float low, float high);

    std::vector<Vector3> _walkable;
    std::vector<NavObstacle> _obstacles;
};

}  // namespace halvorn
