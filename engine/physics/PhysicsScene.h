#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <vector>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/CapsuleBoxAlgorithm.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsSettings.h"

namespace halvorn {
class Collider;
class Rigidbody;
}  // namespace halvorn

namespace halvorn::detail {

// The library's world behind a PhysicsWorld and the proxies of everything taking part in it. Membership
// changes (enable, disable, reparent, a new shape, a kinematic switch) rebuild the library objects
// concerned at once; the pairs of colliders that keep taking part survive such rebuilds, so they cause
// no events.
class PhysicsScene {
public:
    explicit PhysicsScene(const PhysicsSettings& settings);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    const PhysicsSettings& Settings() const { return _settings; }
    const PhysicsQueries& Queries() const { return _queries; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The shape's parameters or its node's scale changed.
    void ShapeChanged(ColliderProxy& proxy);
    void TriggerChanged(ColliderProxy& proxy);
    void MaterialChanged(ColliderProxy& proxy);
    // The collider is about to be freed: the exits it owes go out now.
    void DeliverOwedExits(Collider& collider);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // Mass, gravity, constraints, continuous collision or the kinematic switch changed.
    void BodySettingsChanged(BodyProxy& proxy, bool keepMotion);

    void SyncTransforms();
    void Step(float step);

private:
    BodyProxy* ResolveBody(const Collider& collider) const;
    void Attach(ColliderProxy& proxy, BodyProxy* body, bool rebuildBody);
    void Detach(ColliderProxy& proxy, bool rebuildBody);
    void AddOwnObject(ColliderProxy& proxy);
    void RemoveOwnObject(ColliderProxy& proxy);
    void RebuildBody(BodyProxy& proxy, bool keepMotion);
    void ApplyBodySettings(BodyProxy& proxy);
    void RefreshShape(ColliderProxy& proxy);
    void PlaceOwnObject(ColliderProxy& proxy);
    void SyncBody(BodyProxy& proxy);
    void SyncCollider(ColliderProxy& proxy);
    void PrepareStep(float step);
    void WriteBack();
    void Dispatch();
    void WakeBodiesTouching(const btCollisionObject& object);
    void MarkTeleported(btCollisionObject& object);
    void ForgetTeleportedContacts();
    btTransform BodyTransformFromNode(const BodyProxy& proxy) const;

    PhysicsSettings _settings;
    btDefaultCollisionConfiguration _configuration;
    CapsuleBoxAlgorithm::CreateFunc _capsuleBox{false};
    CapsuleBoxAlgorithm::CreateFunc _boxCapsule{true};
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics;
    struct PairFilter : btOverlapFilterCallback {
        const PhysicsSettings* Settings = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    } _filter;

    std::vector<std::unique_ptr<ColliderProxy>> _colliders;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    std::vector<BodyProxy*> _writeBackOrder;  // by hierarchy depth
    bool _writeBackOrderStale = false;
    uint32_t _nextColliderId = 1;
    int _syncStamp = 0;  // objects teleported in the current sync carry it as their second user index
    bool _anyTeleported = false;

    ContactTracker _contacts;
    std::vector<ContactEvent> _events;
    PhysicsQueries _queries;
};

}  // namespace halvorn::detail
