#include "engine/render/ViewFrustum.h"

#include <cmath>

namespace halvorn {

namespace {

float Size(Vector3 point) {
    return std::fabs(point.x) + std::fabs(point.y) + std::fabs(point.z);
}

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
    const float margin = radius + ROUNDING * (Size(center) + radius);
    bool inside = true;
    for (const Plane& plane : _planes) {
        const float distance = Vector3::Dot(plane.Normal, center) + plane.Distance;
        const float sure = margin + plane.Rounding;
        if (distance < -sure) return Containment::Outside;
        inside = inside && distance >= sure;
    }
    return inside ? Containment::Inside : Containment::Partly;
}

ViewFrustum::Containment ViewFrustum::ContainsSwept(Vector3 from, Vector3 to, float radius) const {
    // Its distance from a plane runs straight between the two ends'.
    const float margin = radius + ROUNDING * (Size(from) + Size(to) + radius);
    bool inside = true;
    for (const Plane& plane : _planes) {
        const float start = Vector3::Dot(plane.Normal, from) + plane.Distance;
        const float end = Vector3::Dot(plane.Normal, to) + plane.Distance;
        const float sure = margin + plane.Rounding;
        if (start < -sure && end < -sure) return Containment::Outside;
        inside = inside && start >= sure && end >= sure;
    }
    return inside ? Containment::Inside : Containment::Partly;
}

}  // namespace halvorn
