#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

class btCollisionShape;

namespace halvorn::detail {

// Exact point, segment and sweep tests against one collider shape in world space. Boxes, spheres and
// capsules are solved in closed form; convex hulls go through the library's GJK with `library`, the
// hull built for that collider.

struct ShapeHit {
    float Distance = 0.0f;
    Vector3 Point;   // on the shape's surface
    Vector3 Normal;  // out of the shape
};

// Where along segment a-b (0 at a, 1 at b) it comes nearest to the box of these half extents around the
// origin (both in the box's frame).
float NearestOnSegmentToBox(Vector3 a, Vector3 b, Vector3 halfExtents);
// On the surface, or the point itself when it lies inside.
Vector3 ClosestPoint(const ColliderShape& shape, const btCollisionShape* library, Vector3 point);
// Between the segment and the shape; 0 when they touch.
float SegmentDistance(const ColliderShape& shape, const btCollisionShape* library, Vector3 a, Vector3 b);
// Sweeps a sphere of `radius` (0: a ray) from `origin` along the unit `direction`. A sweep that starts
// touching the shape misses it: callers decide what a start inside means.
bool Sweep(const ColliderShape& shape, const btCollisionShape* library, Vector3 origin, Vector3 direction,
           float maxDistance, float radius, ShapeHit& hit);
// Whether two shapes intersect or touch, measured fresh.
bool Overlap(const ColliderShape& first, const btCollisionShape* firstLibrary, const ColliderShape& second,
             const btCollisionShape* secondLibrary);
// The shape's volume, by which a body's colliders weigh in its centre of mass.
float Volume(const ColliderShape& shape, const btCollisionShape* library);

}  // namespace halvorn::detail
