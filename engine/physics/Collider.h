#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace halvorn {

template <class T>
class TypeBuilder;
class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderProxy;
class PhysicsScene;
}  // namespace detail

// What the navigation scan makes of a static collider: ground to walk on, or something standing on it.
enum class NavRole : uint8_t { None, Walkable, Obstacle };

// A shape that touches, senses and is found by queries. It takes part while it is enabled and its
// object is active.
//
// - A collider with no Rigidbody on its object or any ancestor is static (level geometry, areas); node
//   writes move it. A collider on a body's object, or below it with no nearer body, is part of that
//   body and moves with it: its solid shapes make up the body, its triggers ride along.
// - Contact events go to every component of the collider's own object (not the body's, for a child).
// - The layer used for filtering is the layer of the collider's own object.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    // Turning a trigger into a solid (or back) ends its pairs as disabling would; the new ones start at
    // the next step.
    void SetTrigger(bool isTrigger);

    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    NavRole Navigation = NavRole::None;

    // The shape where the node stands now.
    ColliderShape WorldShape() const;
    // The point of this collider nearest to `worldPoint`: on its surface, or the point itself when it lies
    // inside.
    Vector3 ClosestPoint(Vector3 worldPoint) const;
    // The body this collider moves with while both take part; none for a static collider or one that does
    // not take part.
    Rigidbody* AttachedRigidbody() const;
    // No enabled Rigidbody on its object or an ancestor, whether or not it takes part now (for the scans
    // that build from the level's static geometry).
    bool IsStatic() const;
    // Stable for the collider's life once it first took part; orders contact events and query ties.
    // 0 before that.
    uint32_t ColliderId() const { return _id; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Collider>& builder);

protected:
    Collider();
    // The shape in world space for a node pose and lossy scale.
    virtual ColliderShape ShapeAt(Vector3 position, Quaternion rotation, Vector3 scale) const = 0;
    // Derived setters call this after changing the shape.
    void ShapeChanged();

private:
    friend class detail::PhysicsScene;

    // The library's shape for these parameters at this scale, made again only when either changed.
    btCollisionShape& LibraryShape(const ColliderShape& shape) const;

    mutable std::unique_ptr<btCollisionShape> _libraryShape;
    mutable Vector3 _libraryShapeScale;
    mutable bool _shapeDirty = true;
    detail::ColliderProxy* _proxy = nullptr;
    PhysicsMaterial _material;
    uint32_t _id = 0;
    bool _isTrigger = false;
};

}  // namespace halvorn
