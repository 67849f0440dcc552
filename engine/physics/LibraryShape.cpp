/*
 * Turns the description of a collider shape into a new Bullet shape that the caller owns. Position
 * and rotation are left out, so the caller has to place the result itself.
 */
#include "engine/physics/LibraryShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace halvorn::detail {

namespace {

// Shapes thinner than this would turn the library's skin inside out.
constexpr float MIN_EXTENT = 1e-3f;
constexpr float DEFAULT_SKIN = 0.04f;

}  // namespace

std::unique_ptr<btCollisionShape> MakeLibraryShape(const ColliderShape& shape) {
    switch (shape.Kind) {
        case ColliderShapeKind::Box: {
            const Vector3 half{std::max(shape.HalfExtents.x, MIN_EXTENT),
                               std::max(shape.HalfExtents.y, MIN_EXTENT),
                               std::max(shape.HalfExtents.z, MIN_EXTENT)};
            // Bullet takes half extents and keeps the margin inside them: with a smallest half
            // extent of 0.05 the margin is min(0.04, 0.025) = 0.025.
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // The skin lies inside a box's faces; a thin box keeps it thinner than itself.
            box->setMargin(std::min(DEFAULT_SKIN, 0.5f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShapeKind::Sphere:
            return std::make_unique<btSphereShape>(std::max(shape.Radius, MIN_EXTENT));
        case ColliderShapeKind::Capsule:
            // Bullet's capsule height is the distance between the cap centres, without the caps.
            return std::make_unique<btCapsuleShape>(std::max(shape.Radius, MIN_EXTENT),
                                                    2.0f * shape.HalfSegment);
        case ColliderShapeKind::Convex: {
            auto hull = std::make_unique<btConvexHullShape>();
            if (!shape.Points || shape.Points->empty()) {
                hull->addPoint(btVector3(0, 0, 0));
                return hull;
            }
            // The scale is baked into the points here, so a new scale needs a new shape. Passing
            // false puts off the bounds update, which then runs once below instead of per point.
            for (const Vector3& point : *shape.Points)
                hull->addPoint(ToBullet(Vector3::Scale(point, shape.PointScale)), false);
            hull->recalcLocalAabb();
            // Drops points inside the hull.
            hull->optimizeConvexHull();
            return hull;
        }
    }
    return nullptr;
}

}  // namespace halvorn::detail
