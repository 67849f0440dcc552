#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderProxy.h"

namespace halvorn {
class Rigidbody;
}

namespace halvorn::detail {

// A Rigidbody while it takes part, with the colliders that move with it (each list in collider id order;
// a solid's index in Solids is its child index in the compound shape).
struct BodyProxy {
    halvorn::Rigidbody* Owner = nullptr;
    PhysicsScene* Scene = nullptr;
    std::unique_ptr<btRigidBody> Body;
    std::unique_ptr<btCompoundShape> Compound;
    btEmptyShape Empty;
    std::vector<ColliderProxy*> Solids;
    std::vector<ColliderProxy*> Triggers;
    ObjectTag Tag;
    Vector3 CenterOfMass;  // in the node's frame: rotated with it, in world units
    Vector3 StepVelocity;  // before the current step's contact response
    // Acceleration-mode pushes waiting for the next step (angular in radians per second squared).
    Vector3 Acceleration;
    Vector3 AngularAcceleration;
    uint32_t Layers = 0;  // of its solids
    int Depth = 0;        // in the hierarchy: parents write their poses back before their children
    size_t Index = 0;
    bool InWorld = false;
    bool Awake = false;  // at the start of the current step
};

// Every collider a library object stands for: the collider itself, or a body's solids.
template <class Visit>
void ForEachCollider(const ObjectTag& tag, Visit&& visit) {
    if (tag.Collider) {
        visit(*tag.Collider);
        return;
    }
    for (ColliderProxy* solid : tag.Body->Solids) visit(*solid);
}

}  // namespace halvorn::detail
