#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGeometry.h"

class btBroadphaseInterface;
struct btBroadphaseProxy;

namespace halvorn {
class Collider;
}

namespace halvorn::detail {

struct ColliderProxy;

// The queries over the colliders taking part: candidates from the library's broadphase, then an exact
// test per collider, then the order (distance, then collider id). Works in reused buffers, so that the
// fixed-capacity forms allocate nothing once warm.
class PhysicsQueries {
public:
    PhysicsQueries(btBroadphaseInterface& broadphase, const PhysicsSettings& settings)
        : _broadphase(&broadphase), _settings(&settings) {}

    size_t OverlapSphere(Vector3 center, float radius, std::span<Collider*> results, uint32_t layerMask,
                         QueryTriggers triggers) const;
    size_t OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::span<Collider*> results,
                          uint32_t layerMask, QueryTriggers triggers) const;
    bool CheckSphere(Vector3 center, float radius, uint32_t layerMask, QueryTriggers triggers) const;
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers) const;
    size_t SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         std::span<RaycastHit> results, uint32_t layerMask, QueryTriggers triggers) const;
    // Everything the last query found, in query order, whatever its buffer could take.
    void AllFound(std::vector<Collider*>& out) const;
    void AllFound(std::vector<RaycastHit>& out) const;

private:
    struct Found {
        float Distance = 0.0f;
        uint32_t Id = 0;
        ColliderProxy* Proxy = nullptr;
        ShapeHit Hit;
    };

    // Runs `test(proxy, found)` on every collider whose broadphase box overlaps [min, max] and that the
    // mask and trigger flag let through; keeps those it accepts.
    template <class Test>
    void Collect(Vector3 min, Vector3 max, uint32_t layerMask, QueryTriggers triggers, Test&& test) const;
    // Puts the first `count` found in query order.
    void Order(size_t count) const;
    bool IncludesTriggers(QueryTriggers triggers) const;
    // The longest distance a ray from `origin` can travel while still inside the broadphase's bounds.
    float ClampDistance(Vector3 origin, float maxDistance) const;

    btBroadphaseInterface* _broadphase;
    const PhysicsSettings* _settings;
    mutable std::vector<Found> _found;
};

}  // namespace halvorn::detail
