/*
 * Answers physics calls for one World by handing them to the PhysicsScene it owns. Construction
 * fills the scene with the bodies and colliders already live; after that, queries go through the
 * scene's PhysicsQueries object, and node syncing and stepping go to the scene itself. Overlaps
 * and sphere casts come in two forms: one writes into a span the caller supplies, the other runs
 * the same query and then copies the whole result list into a vector. That second form relies on
 * results held in the shared PhysicsQueries object between two calls.
 */
#include "engine/physics/PhysicsWorld.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace halvorn {

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : _world(&world), _scene(std::make_unique<detail::PhysicsScene>(settings)) {
    // What is already live joins now: bodies first, so that their colliders join them directly.
    for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>()) {
        // Disabled or inactive bodies are skipped here, because `Rigidbody::OnEnable` adds them
        // when they become live.
        if (body->IsActiveAndEnabled()) _scene->Add(*body);
    }
    for (Collider* collider : world.FindObjectsOfType<Collider>()) {
        if (collider->IsActiveAndEnabled()) _scene->Add(*collider);
    }
}

// Defined here because the header only forward-declares PhysicsScene, and `unique_ptr` needs the
// complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.FindModule<PhysicsWorld>(); }

const PhysicsSettings& PhysicsWorld::Settings() const {
    return _scene->Settings();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    std::vector<Collider*> found;
    // The empty span leaves no room for direct results; the query still runs, and `AllFound` then
    // fetches what it found. `AllFound` takes no query arguments, so no other query may come
    // between the two calls.
    _scene->Queries().OverlapSphere(center, radius, {}, layerMask, triggers);
    _scene->Queries().AllFound(found);
    return found;
}

size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask, QueryTriggers triggers) const {
    return _scene->Queries().OverlapSphere(center, radius, results, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                    uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<Collider*> found;
    _scene->Queries().OverlapCapsule(point0, point1, radius, {}, layerMask, triggers);
    _scene->Queries().AllFound(found);
    return found;
}

size_t PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                    std::span<Collider*> results, uint32_t layerMask,
                                    QueryTriggers triggers) const {
    return _scene->Queries().OverlapCapsule(point0, point1, radius, results, layerMask, triggers);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, uint32_t layerMask,
                               QueryTriggers triggers) const {
    return _scene->Queries().CheckSphere(center, radius, layerMask, triggers);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggers triggers) const {
    return _scene->Queries().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    std::vector<RaycastHit> found;
    _scene->Queries().SphereCastAll(origin, radius, direction, maxDistance, {}, layerMask, triggers);
    _scene->Queries().AllFound(found);
    return found;
}

size_t PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                   std::span<RaycastHit> results, uint32_t layerMask,
                                   QueryTriggers triggers) const {
    return _scene->Queries().SphereCastAll(origin, radius, direction, maxDistance, results, layerMask,
                                           triggers);
}

// Needed when a query must see a node write made since the last step: after
// `Rigidbody::SetPosition`, for example, an overlap still finds the old pose until this or the
// next step runs.
void PhysicsWorld::SyncTransforms() {
    _scene->SyncTransforms();
}

void PhysicsWorld::SimulatePhysics(float step) {
    _scene->Step(step);
}

}  // namespace halvorn
