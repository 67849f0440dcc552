/*
 * Keeps a box's size and centre in node space and works out its world shape for the pose and scale
 * passed to ShapeAt. Both setters finish with ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeScale.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void BoxCollider::SetSize(Vector3 size) {
    _size = detail::AbsoluteScale(size);
    ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

ColliderShape BoxCollider::ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const {
    ColliderShape shape;
    shape.Kind = ColliderShapeKind::Box;
    // The scale keeps its sign here: a centre at x 1 under a scale of -2 lies at -2 along the
    // node's x axis.
    shape.Position = position + rotation * Vector3::Scale(scale, _center);
    shape.Rotation = rotation;
    shape.HalfExtents = Vector3::Scale(detail::AbsoluteScale(scale), _size) * 0.5f;
    return shape;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& builder) {
    builder.Base<Collider>()
        .Property("Size", &BoxCollider::SetSize)
        .Property("Center", &BoxCollider::SetCenter);
}

}  // namespace halvorn
