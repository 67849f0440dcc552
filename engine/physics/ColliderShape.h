#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace halvorn {

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule, Convex };

// A collider's shape in world space with the node's scale already applied, as the navigation scan and
// the queries read it. The shape's own frame is Position + Rotation; for a capsule that frame is turned
// so that the segment between the cap centres always lies along its local Y axis.
struct ColliderShape {
    ColliderShapeKind Kind = ColliderShapeKind::Box;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 HalfExtents;    // box
    float Radius = 0.0f;    // sphere, capsule
    float HalfSegment = 0;  // capsule: half the distance between the two cap centres
    // Convex: the collider's points in the shape's frame, each to be multiplied by PointScale. Valid
    // while the collider is alive and its points are unchanged.
    const std::vector<Vector3>* Points = nullptr;
    Vector3 PointScale = Vector3::One();

    Vector3 CapsuleTop() const { return Position + Rotation * Vector3{0.0f, HalfSegment, 0.0f}; }
    Vector3 CapsuleBottom() const { return Position - Rotation * Vector3{0.0f, HalfSegment, 0.0f}; }
    Vector3 WorldPoint(size_t index) const {
        return Position + Rotation * Vector3::Scale((*Points)[index], PointScale);
    }
};

}  // namespace halvorn
