#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Matrix4.h"

namespace halvorn {

// The six planes of what a view-projection matrix sees (a camera's view, a light's shadow box), for
// leaving out what cannot reach its picture before any of it goes to the driver.
class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4& viewProjection);

    // Whether a box (its centre and half its edges along each of its axes) may reach inside. A box just
    // past a corner of the frustum, outside no single plane, counts as inside.
    bool Touches(Vector3 center, Vector3 halfX, Vector3 halfY, Vector3 halfZ) const;

    // Whether the convex hull of some points may reach inside.
    bool TouchesHull(std::span<const Vector3> points) const;

private:
    struct Plane {
        Vector3 Normal;  // unit length, pointing inside
        float Distance = 0.0f;
    };
    std::array<Plane, 6> _planes{};
};

}  // namespace halvorn
