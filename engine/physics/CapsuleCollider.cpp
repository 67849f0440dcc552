/*
 * Turns a capsule's radius, height, axis and centre into the world-space shape that physics code
 * reads. Each setter stores its value before calling ShapeChanged, which marks the cached library
 * shape stale and tells the scene. The fields stay unscaled; the node's scale enters only in
 * ShapeAt.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/physics/ShapeScale.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const {
    const Vector3 size = detail::AbsoluteScale(scale);
    float along = size.y;
    // The caps must stay round, so the larger cross scale sets the radius: scale (2, 1, 3) along Y
    // gives across = 3, along = 1.
    float across = Mathf::Max(size.x, size.z);
    Quaternion turn = Quaternion::Identity();
    if (_direction == CapsuleDirection::X) {
        along = size.x;
        across = Mathf::Max(size.y, size.z);
        turn = Quaternion::FromToRotation(Vector3::Up(), Vector3::Right());
    } else if (_direction == CapsuleDirection::Z) {
        along = size.z;
        across = Mathf::Max(size.x, size.y);
        turn = Quaternion::FromToRotation(Vector3::Up(), Vector3::Forward());
    }
    ColliderShape shape;
    shape.Kind = ColliderShapeKind::Capsule;
    // The centre takes the signed scale, so a mirrored node mirrors it too.
    shape.Position = position + rotation * Vector3::Scale(scale, _center);
    shape.Rotation = rotation * turn;
    shape.Radius = _radius * across;
    // Height 2 and radius 0.5 at scale 1 leave 0.5; height 0.8 would give -0.1, which the clamp
    // turns into 0.
    shape.HalfSegment = Mathf::Max(0.0f, 0.5f * _height * along - shape.Radius);
    return shape;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& builder) {
    builder.Base<Collider>()
        .Property("Radius", &CapsuleCollider::SetRadius)
        .Property("Height", &CapsuleCollider::SetHeight)
        .Property("Direction", &CapsuleCollider::SetDirection)
        .Property("Center", &CapsuleCollider::SetCenter);
}

}  // namespace halvorn
