/*
 * Keeps a sphere's local radius and centre, calls ShapeChanged after each is set, and builds the
 * placed shape from them on request.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/ShapeScale.h"
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void SphereCollider::SetRadius(float radius) {
    _radius = std::fabs(radius);
    ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

ColliderShape SphereCollider::ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const {
    ColliderShape shape;
    shape.Kind = ColliderShapeKind::Sphere;
    // The offset is scaled before it is rotated, so the scale acts along the node's own axes.
    shape.Position = position + rotation * Vector3::Scale(scale, _center);
    shape.Rotation = rotation;
    // Radius 0.5 under scale (1, -4, 2) gives 2.
    shape.Radius = _radius * detail::LargestAxis(scale);
    return shape;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& builder) {
    builder.Base<Collider>()
        .Property("Radius", &SphereCollider::SetRadius)
        .Property("Center", &SphereCollider::SetCenter);
}

}  // namespace halvorn
