#include "engine/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>

namespace halvorn {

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

}  // namespace halvorn
