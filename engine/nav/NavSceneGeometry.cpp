/*
 * Turns the colliders marked for navigation into the geometry the mesh is built from.
 * CollectNavGeometry walks the world's colliders, drops those that cannot take part, takes a
 * world-space snapshot of each remaining shape and passes it to AddWalkable or AddObstacle by its
 * role.
 */
#include "engine/nav/NavSceneGeometry.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace halvorn {

namespace {

void AddWalkable(NavGeometry& geometry, const Collider& collider, const ColliderShape& shape) {
    if (shape.Kind != ColliderShapeKind::Box) {
        Log::Warning("NavScan: only box colliders can be walked on; this one is left out",
                     collider.GetGameObject().Name());
        // Leaving it out adds nothing at all: the collider does not become an obstacle instead.
        return;
    }
    geometry.AddWalkableBox(shape.Position, shape.HalfExtents, shape.Rotation);
}

void AddObstacle(NavGeometry& geometry, const ColliderShape& shape) {
    switch (shape.Kind) {
        case ColliderShapeKind::Box:
            geometry.AddObstacleBox(shape.Position, shape.HalfExtents, shape.Rotation);
            return;
        case ColliderShapeKind::Sphere:
            // A sphere is a capsule whose two ends coincide.
            geometry.AddObstacleCapsule(shape.Position, shape.Position, shape.Radius);
            return;
        case ColliderShapeKind::Capsule:
            geometry.AddObstacleCapsule(shape.CapsuleBottom(), shape.CapsuleTop(), shape.Radius);
            return;
        case ColliderShapeKind::Convex: {
            std::vector<Vector3> points;
            // A convex collider without a point list counts as having no points, so an empty list
            // is passed on.
            const size_t count = shape.Points ? shape.Points->size() : 0;
            for (size_t i = 0; i < count; ++i) points.push_back(shape.WorldPoint(i));
            geometry.AddObstaclePoints(points);
            return;
        }
    }
}

}  // namespace

NavGeometry CollectNavGeometry(World& world) {
    NavGeometry geometry;
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
        // Unmarked and disabled colliders are dropped silently, while the two exclusions below
        // each log a warning, because there a marked collider is being ignored.
        if (collider->Navigation == NavRole::None || !collider->Enabled()) continue;
        const std::string& name = collider->GetGameObject().Name();
        // The mesh is built once; something that moves or can be walked through has no place in it.
        if (collider->IsTrigger()) {
            Log::Warning("NavScan: a trigger is marked for navigation; it is left out", name);
            continue;
        }
        if (collider->GetGameObject().GetComponentInParent<Rigidbody>()) {
            Log::Warning(
                "NavScan: a collider that moves with a body is marked for navigation; it is left out", name);
            continue;
        }
        const ColliderShape shape = collider->WorldShape();
        // None was ruled out above, so every role other than Walkable ends up as an obstacle.
        if (collider->Navigation == NavRole::Walkable)
            AddWalkable(geometry, *collider, shape);
        else
            AddObstacle(geometry, shape);
    }
    return geometry;
}

}  // namespace halvorn
