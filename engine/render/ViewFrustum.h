#pragma once

#include <array>
#include <cstdint>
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

    // Rounding of a plane's test of a point or box, relative to the sizes of what enters it, with room
    // to spare: each sum of a few floats is off by a few steps of 1e-7 of its largest term.
    static constexpr float ROUNDING = 1e-5f;

    enum class Containment : uint8_t { Outside, Partly, Inside };
    // Where a ball lies: wholly outside one plane, wholly inside all of them, or neither. Wholly only by
    // more than the rounding of the other tests, so that for a box within the ball Outside means that
    // Touches is false, and Inside that Touches is true and every point of the box is inside.
    Containment Contains(Vector3 center, float radius) const;
    // How far a ball's centre must lie past a plane to be wholly past it: its radius with room for the
    // rounding of the test. Kept with a ball that is tested often.
    static float BallMargin(Vector3 center, float radius);
    // The same for many balls at once, by their centres' coordinates and their margins.
    void Contains(std::span<const float> x, std::span<const float> y, std::span<const float> z,
                  std::span<const float> margins, std::span<Containment> out) const;
    // The same for a ball moved in a straight line from one centre to another, and everything it
    // passes through on the way.
    Containment ContainsSwept(Vector3 from, Vector3 to, float radius) const;

    // Some points, by their coordinates.
    template <size_t N>
    struct Points {
        std::array<float, N> X;
        std::array<float, N> Y;
        std::array<float, N> Z;
    };
    // Whether the convex hull of some points may reach inside.
    template <size_t N>
    bool TouchesHull(const Points<N>& points) const {
        for (const Plane& plane : _planes) {
            bool allOutside = true;
            for (size_t i = 0; i < N && allOutside; ++i) {
                allOutside = plane.Normal.x * points.X[i] + plane.Normal.y * points.Y[i] +
                                 plane.Normal.z * points.Z[i] + plane.Distance <
                             0.0f;
            }
            if (allOutside) return false;
        }
        return true;
    }

private:
    Containment ContainsWithin(Vector3 center, float margin) const;

    struct Plane {
        Vector3 Normal;  // unit length, pointing inside
        float Distance = 0.0f;
        float Rounding = 0.0f;  // what rounding can add to a test of a point, for the distance's part
    };
    std::array<Plane, 6> _planes{};
};

}  // namespace halvorn
