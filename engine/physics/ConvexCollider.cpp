/*
 * Keeps a convex collider's points unscaled and lends them out, with a pose and a scale, to the
 * code that builds or measures the shape.
 */
#include "engine/physics/ConvexCollider.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void ConvexCollider::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    ShapeChanged();
}

ColliderShape ConvexCollider::ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const {
    ColliderShape shape;
    shape.Kind = ColliderShapeKind::Convex;
    shape.Position = position;
    shape.Rotation = rotation;
    // Lent, not copied: the returned shape is usable just while this collider lives.
    shape.Points = &_points;
    shape.PointScale = scale;
    return shape;
}

void ConvexCollider::Reflect(TypeBuilder<ConvexCollider>& builder) {
    builder.Base<Collider>().Property("Points", &ConvexCollider::SetPoints);
}

}  // namespace halvorn
