#include "engine/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

namespace {

// Rounding of a plane's test of a point or box, relative to the sizes of what enters it, with room to
// spare: each sum of a few floats is off by a few steps of 1e-7 of its largest term.
constexpr float ROUNDING = 1e-5f;

}  // namespace

ViewFrustum::ViewFrustum(const Matrix4& viewProjection) {
    // A point is inside when -w <= x, y, z <= w in clip space: each bound is a plane made of the matrix's
    // last row plus or minus one of the others.
    const Matrix4& m = viewProjection;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            const Vector3 normal{m.At(3, 0) + sign * m.At(axis, 0), m.At(3, 1) + sign * m.At(axis, 1),
                                 m.At(3, 2) + sign * m.At(axis, 2)};
            const float distance = m.At(3, 3) + sign * m.At(axis, 3);
            const float length = normal.Length();
            Plane& plane = _planes[static_cast<size_t>(axis * 2 + side)];
            plane.Normal = length > 0.0f ? normal / length : Vector3::Zero();
            plane.Distance = length > 0.0f ? distance / length : 1.0f;
            plane.Rounding = ROUNDING * std::fabs(plane.Distance);
        }
    }
}

bool ViewFrustum::TouchesHull(std::span<const Vector3> points) const {
    for (const Plane& plane : _planes) {
        const bool allOutside = std::all_of(points.begin(), points.end(), [&](Vector3 point) {
            return Vector3::Dot(plane.Normal, point) + plane.Distance < 0.0f;
        });
        if (allOutside) return false;
    }
    return true;
}

bool ViewFrustum::Touches(Vector3 center, Vector3 halfX, Vector3 halfY, Vector3 halfZ) const {
    for (const Plane& plane : _planes) {
        // How far the box reaches toward the plane from its centre.
        const float reach = std::fabs(Vector3::Dot(plane.Normal, halfX)) +
                            std::fabs(Vector3::Dot(plane.Normal, halfY)) +
                            std::fabs(Vector3::Dot(plane.Normal, halfZ));
        if (Vector3::Dot(plane.Normal, center) + plane.Distance < -reach) return false;
    }
    return true;
}

ViewFrustum::Containment ViewFrustum::Contains(Vector3 center, float radius) const {
    const float margin =
        radius + ROUNDING * (std::fabs(center.x) + std::fabs(center.y) + std::fabs(center.z) + radius);
    bool inside = true;
    for (const Plane& plane : _planes) {
        const float distance = Vector3::Dot(plane.Normal, center) + plane.Distance;
        const float sure = margin + plane.Rounding;
        if (distance < -sure) return Containment::Outside;
        inside = inside && distance >= sure;
    }
    return inside ? Containment::Inside : Containment::Partly;
}

}  // namespace halvorn
