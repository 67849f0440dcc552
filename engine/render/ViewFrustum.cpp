#include "engine/render/ViewFrustum.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

float ViewFrustum::BallMargin(Vector3 center, float radius) {
    return radius + ROUNDING * (Size(center) + radius);
}

ViewFrustum::Containment ViewFrustum::Contains(Vector3 center, float radius) const {
    return ContainsWithin(center, BallMargin(center, radius));
}

ViewFrustum::Containment ViewFrustum::ContainsWithin(Vector3 center, float margin) const {
    bool inside = true;
    for (const Plane& plane : _planes) {
        const float distance = Vector3::Dot(plane.Normal, center) + plane.Distance;
        const float sure = margin + plane.Rounding;
        if (distance < -sure) return Containment::Outside;
        inside = inside && distance >= sure;
    }
    return inside ? Containment::Inside : Containment::Partly;
}

void ViewFrustum::Contains(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                           std::span<const float> margins, std::span<Containment> out) const {
    size_t i = 0;
#if defined(__SSE2__)
    // Four balls side by side, each against every plane without stopping early: the same sums in the
    // same order as one ball's test, so the same answers.
    const __m128 sign = _mm_set1_ps(-0.0f);
    // Each plane's numbers four times over, read whole rather than spread afresh for every four balls.
    struct Spread {
        __m128 X, Y, Z, Distance, Rounding;
    };
    std::array<Spread, 6> spread;
    for (size_t p = 0; p < _planes.size(); ++p) {
        const Plane& plane = _planes[p];
        spread[p] = {_mm_set1_ps(plane.Normal.x), _mm_set1_ps(plane.Normal.y), _mm_set1_ps(plane.Normal.z),
                     _mm_set1_ps(plane.Distance), _mm_set1_ps(plane.Rounding)};
    }
    for (; i + 4 <= out.size(); i += 4) {
        const __m128 bx = _mm_loadu_ps(&x[i]);
        const __m128 by = _mm_loadu_ps(&y[i]);
        const __m128 bz = _mm_loadu_ps(&z[i]);
        const __m128 margin = _mm_loadu_ps(&margins[i]);
        __m128 outside = _mm_setzero_ps();
        __m128 inside = _mm_cmpeq_ps(outside, outside);
        for (const Spread& plane : spread) {
            const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(plane.X, bx), _mm_mul_ps(plane.Y, by)),
                                          _mm_mul_ps(plane.Z, bz));
            const __m128 distance = _mm_add_ps(dot, plane.Distance);
            const __m128 sure = _mm_add_ps(margin, plane.Rounding);
            outside = _mm_or_ps(outside, _mm_cmplt_ps(distance, _mm_xor_ps(sure, sign)));
            inside = _mm_and_ps(inside, _mm_cmpge_ps(distance, sure));
        }
        const int outsideMask = _mm_movemask_ps(outside);
        const int insideMask = _mm_movemask_ps(inside);
        for (size_t k = 0; k < 4; ++k) {
            out[i + k] = (outsideMask >> k) & 1  ? Containment::Outside
                         : (insideMask >> k) & 1 ? Containment::Inside
                                                 : Containment::Partly;
        }
    }
#endif
    for (; i < out.size(); ++i) out[i] = ContainsWithin({x[i], y[i], z[i]}, margins[i]);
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
