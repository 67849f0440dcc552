#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <memory>

#include "engine/physics/ColliderShape.h"

namespace halvorn {
class Collider;
}

namespace halvorn::detail {

class PhysicsScene;
struct BodyProxy;
struct ColliderProxy;

// What a library collision object stands for: one collider (a static one, or a trigger riding a body),
// or a body's solid colliders together (Collider is then none).
struct ObjectTag {
    ColliderProxy* Collider = nullptr;
    BodyProxy* Body = nullptr;
};

inline const ObjectTag* TagOf(const btBroadphaseProxy* entry) {
    const auto* object = static_cast<const btCollisionObject*>(entry->m_clientObject);
    return static_cast<const ObjectTag*>(object->getUserPointer());
}

// Triggers are the library objects without contact response.
inline bool IsSolid(const btBroadphaseProxy* entry) {
    return static_cast<const btCollisionObject*>(entry->m_clientObject)->hasContactResponse();
}

// A collider while it takes part.
struct ColliderProxy {
    halvorn::Collider* Owner = nullptr;
    PhysicsScene* Scene = nullptr;
    BodyProxy* Body = nullptr;
    // Its own collision object, unless it is one of the solids that make up its body's shape.
    std::unique_ptr<btCollisionObject> Object;
    btCollisionShape* Library = nullptr;  // the collider's library shape
    ObjectTag Tag;
    // In world space, as the last sync left it; what the queries test.
    ColliderShape Shape;
    // For a body's solid: its pose in the body's centre-of-mass frame.
    btTransform Offset = btTransform::getIdentity();
    Vector3 BuiltScale;
    uint32_t Id = 0;
    int Layer = 0;
    uint32_t PairCount = 0;
    size_t Index = 0;
};

}  // namespace halvorn::detail
