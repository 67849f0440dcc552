#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/WorldModule.h"

namespace halvorn {

class World;
class Collider;
class Rigidbody;
namespace detail {
class PhysicsScene;
}

// The physics of one World: bodies, colliders, contact events and queries, on the fixed step the World
// gives. Add it with `world.AddModule<PhysicsWorld>(world, settings)`; colliders and bodies that are
// already live join at once, later ones when they are enabled.
//
// Each step: node writes since the last step move kinematic bodies and static colliders (teleports) and
// MovePosition / MoveRotation calls are applied; the simulation runs; dynamic bodies write their poses
// to their nodes; then the contact events of the step are delivered, in this order: the exits owed by
// colliders that stopped taking part since the last step, the exits of the step, then its trigger and
// collision enters, each group sorted by the pair's collider ids (lower first), each pair to the lower
// id's object first.
//
// Contact rules:
// - A pair needs a body on at least one side: two static colliders never touch or sense each other.
// - Triggers sense solids and triggers, kinematic bodies included. Two solids touch when at least one of
//   them is dynamic.
// - A collider that stops taking part (disabled, object deactivated or destroyed, returned to the pool)
//   owes an exit to both sides of each trigger pair it was in. The exits come with the next step's
//   events, or when the collider is freed at the end of the frame, whichever is first, so they always
//   arrive while it is still in memory.
// - A collider that starts taking part inside a trigger, or is teleported into one, enters it at the
//   next step.
// - Events go to enabled components of active objects only. Callbacks may change anything (disable,
//   destroy, return to the pool, reparent, teleport, enable): the events of a step are delivered from a
//   list made before the first call, and the consequences show at the next step.
//
// Queries see colliders as the last step left them (and newly enabled ones where they were enabled);
// `SyncTransforms` brings node writes in at once. Results are ordered by distance, then by collider id.
// Colliders that do not take part are never reported. A ray that starts inside a collider does not hit
// it.
class PhysicsWorld : public WorldModule {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    PhysicsWorld(World& world, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of a world; none when it has no PhysicsWorld module.
    static PhysicsWorld* Of(const World& world);

    World& GetWorld() const { return *_world; }
    const PhysicsSettings& Settings() const;

    // Colliders touching the sphere, the nearest first (distance from the centre to each collider).
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = ALL_LAYERS,
                                         QueryTriggers triggers = QueryTriggers::UseSettings) const;
    // The first `results.size()` of them, in the same order, without allocating; returns the count.
    size_t OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                         uint32_t layerMask = ALL_LAYERS,
                         QueryTriggers triggers = QueryTriggers::UseSettings) const;
    // The capsule around segment point0-point1; ordered by distance from the segment.
    std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                          uint32_t layerMask = ALL_LAYERS,
                                          QueryTriggers triggers = QueryTriggers::UseSettings) const;
    size_t OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Collider*> results,
                          uint32_t layerMask = ALL_LAYERS,
                          QueryTriggers triggers = QueryTriggers::UseSettings) const;
    bool CheckSphere(Vector3 center, float radius, uint32_t layerMask = ALL_LAYERS,
                     QueryTriggers triggers = QueryTriggers::UseSettings) const;
    // The nearest collider along the ray; any maxDistance, infinite included.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                 uint32_t layerMask = ALL_LAYERS, QueryTriggers triggers = QueryTriggers::UseSettings) const;
    // Every collider the sphere meets moving from `origin` along `direction` up to maxDistance, including
    // those it touches at the start (Distance 0, point: the collider's point nearest the origin).
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          uint32_t layerMask = ALL_LAYERS,
                                          QueryTriggers triggers = QueryTriggers::UseSettings) const;
    size_t SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         std::span<RaycastHit> results, uint32_t layerMask = ALL_LAYERS,
                         QueryTriggers triggers = QueryTriggers::UseSettings) const;

    // Brings node writes made since the last step into the simulation and the queries now.
    void SyncTransforms();

    void SimulatePhysics(float step) override;

private:
    friend class Collider;
    friend class Rigidbody;

    World* _world;
    std::unique_ptr<detail::PhysicsScene> _scene;
};

}  // namespace halvorn
