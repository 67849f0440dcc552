/*
 * Answers overlap, ray and sphere-cast questions in two stages: Bullet's broadphase offers entries
 * whose boxes come near, then an exact shape test decides for each collider. Overlaps and sphere
 * casts gather into _found through Collect, sort it with Order and copy out what fits; Raycast
 * tracks a single best hit in a local. Since _found is shared and mutable, a query wipes the
 * answer of the one before, AllFound has to be read before the next query, and one object can't
 * serve two threads at once.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace halvorn::detail {

namespace {

template <class Visit>
struct AabbVisitor : btBroadphaseAabbCallback {
    explicit AabbVisitor(Visit& visit) : VisitProxy(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
        VisitProxy(proxy);
        return true;
    }
    Visit& VisitProxy;
};

// Fills in what Bullet's tree walk reads from a ray callback: the inverse direction, its signs and
// the length. The direction must be a unit vector for m_lambda_max to be a distance.
template <class Visit>
struct RayVisitor : btBroadphaseRayCallback {
    RayVisitor(Vector3 direction, float length, Visit& visit) : VisitProxy(visit) {
        const float d[3] = {direction.x, direction.y, direction.z};
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse instead of a division by zero: (0, 0, -1) gives
            // (large, large, -1) and the signs 0, 0, 1.
            m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        VisitProxy(proxy, m_lambda_max);
        return true;
    }
    Visit& VisitProxy;
};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// A settings default that is itself UseSettings counts as including triggers, since just Ignore
// turns them away.
bool PhysicsQueries::IncludesTriggers(QueryTriggers triggers) const {
    if (triggers == QueryTriggers::UseSettings) triggers = _settings->DefaultQueryTriggers;
    return triggers != QueryTriggers::Ignore;
}

template <class Test>
void PhysicsQueries::Collect(Vector3 min, Vector3 max, uint32_t layerMask, QueryTriggers triggers,
                             Test&& test) const {
    const bool withTriggers = IncludesTriggers(triggers);
    auto visit = [&](const btBroadphaseProxy* entry) {
        // One entry can stand for a body with several colliders, so each is filtered by its own
        // layer, read from its object now, and not by the layers stored in the entry.
        ForEachCollider(*TagOf(entry), [&](ColliderProxy& proxy) {
            if (!MaskHasLayer(layerMask, proxy.Owner->GetGameObject().Layer())) return;
            if (!withTriggers && proxy.Owner->IsTrigger()) return;
            Found found{0.0f, proxy.Id, &proxy, {}};
            if (test(proxy, found)) _found.push_back(found);
        });
    };
    AabbVisitor<decltype(visit)> visitor(visit);
    _broadphase->aabbTest(ToBullet(min), ToBullet(max), visitor);
}

// Equal distances fall back to the collider id, so the order doesn't depend on how the broadphase
// walked. With room for 10 out of 200, the nearest 10 are sorted and the rest stay in no
// particular order.
void PhysicsQueries::Order(size_t count) const {
    auto before = [](const Found& a, const Found& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.Id < b.Id;
    };
    count = std::min(count, _found.size());
    if (count == _found.size())
        std::sort(_found.begin(), _found.end(), before);
    else if (count > 0)
        std::partial_sort(_found.begin(), _found.begin() + static_cast<ptrdiff_t>(count), _found.end(),
                          before);
}

float PhysicsQueries::ClampDistance(Vector3 origin, float maxDistance) const {
    btVector3 min;
    btVector3 max;
    _broadphase->getBroadphaseAabb(min, max);
    const Vector3 low = FromBullet(min);
    const Vector3 high = FromBullet(max);
    // Takes the farther face on each axis, which gives the farthest corner. For bounds of -10 to
    // 10 and an origin at zero that is (10, 10, 10), so the limit is 17.32 + 1 = 18.32. This also
    // makes an infinite maxDistance finite before an end point is computed from it.
    const Vector3 farthest{std::max(std::fabs(origin.x - low.x), std::fabs(origin.x - high.x)),
                           std::max(std::fabs(origin.y - low.y), std::fabs(origin.y - high.y)),
                           std::max(std::fabs(origin.z - low.z), std::fabs(origin.z - high.z))};
    return std::min(maxDistance, farthest.Length() + 1.0f);
}

size_t PhysicsQueries::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask, QueryTriggers triggers) const {
    _found.clear();
    // The negated comparison turns away NaN as well as negative radii. The list is cleared first,
    // so AllFound after a rejected query gives nothing.
    if (!Finite(center) || !(radius >= 0)) return 0;
    const Vector3 reach{radius, radius, radius};
    Collect(center - reach, center + reach, layerMask, triggers,
            [&](const ColliderProxy& proxy, Found& found) {
                const Vector3 nearest = ClosestPoint(proxy.Shape, proxy.Library, center);
                found.Distance = Vector3::Distance(nearest, center);
                return found.Distance <= radius;
            });
    Order(results.size());
    const size_t count = std::min(results.size(), _found.size());
    for (size_t i = 0; i < count; ++i) results[i] = _found[i].Proxy->Owner;
    return count;
}

size_t PhysicsQueries::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                      std::span<Collider*> results, uint32_t layerMask,
                                      QueryTriggers triggers) const {
    _found.clear();
    if (!Finite(point0) || !Finite(point1) || !(radius >= 0)) return 0;
    const Vector3 reach{radius, radius, radius};
    // The box around both end points, grown by the radius: ends at y = 0 and y = 2 with radius 0.5
    // search from -0.5 to 2.5.
    const Vector3 low{std::min(point0.x, point1.x), std::min(point0.y, point1.y),
                      std::min(point0.z, point1.z)};
    const Vector3 high{std::max(point0.x, point1.x), std::max(point0.y, point1.y),
                       std::max(point0.z, point1.z)};
    Collect(low - reach, high + reach, layerMask, triggers, [&](const ColliderProxy& proxy, Found& found) {
        found.Distance = SegmentDistance(proxy.Shape, proxy.Library, point0, point1);
        return found.Distance <= radius;
    });
    Order(results.size());
    const size_t count = std::min(results.size(), _found.size());
    for (size_t i = 0; i < count; ++i) results[i] = _found[i].Proxy->Owner;
    return count;
}

bool PhysicsQueries::CheckSphere(Vector3 center, float radius, uint32_t layerMask,
                                 QueryTriggers triggers) const {
    // An empty result span sorts and copies nothing, but the matches are still gathered in _found.
    OverlapSphere(center, radius, {}, layerMask, triggers);
    return !_found.empty();
}

bool PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                             uint32_t layerMask, QueryTriggers triggers) const {
    _found.clear();
    const Vector3 unit = direction.Normalized();
    // A direction that normalizes to zero has no ray to follow. On this and every other false
    // return, hit is left as it was.
    if (!Finite(origin) || unit == Vector3::Zero() || !(maxDistance >= 0)) return false;
    const float length = ClampDistance(origin, maxDistance);
    const bool withTriggers = IncludesTriggers(triggers);
    Found best{length, 0, nullptr, {}};
    auto visit = [&](const btBroadphaseProxy* entry, btScalar& reach) {
        ForEachCollider(*TagOf(entry), [&](ColliderProxy& proxy) {
            if (!MaskHasLayer(layerMask, proxy.Owner->GetGameObject().Layer())) return;
            if (!withTriggers && proxy.Owner->IsTrigger()) return;
            // A collider that contains or touches the origin is skipped, so a ray can start inside
            // a shape and hit what lies beyond it.
            if (Vector3::Distance(ClosestPoint(proxy.Shape, proxy.Library, origin), origin) <= 0.0f) return;
            ShapeHit shapeHit;
            if (!Sweep(proxy.Shape, proxy.Library, origin, unit, length, 0.0f, shapeHit)) return;
            const bool better = best.Proxy == nullptr || shapeHit.Distance < best.Distance ||
                                (shapeHit.Distance == best.Distance && proxy.Id < best.Id);
            if (!better) return;
            best = Found{shapeHit.Distance, proxy.Id, &proxy, shapeHit};
            // Shortens the visitor's ray to the best hit so far. The sweeps above still use the
            // full length and farther hits lose the comparison, so the result doesn't depend on
            // the walk heeding this.
            reach = shapeHit.Distance;
        });
    };
    RayVisitor<decltype(visit)> visitor(unit, length, visit);
    _broadphase->rayTest(ToBullet(origin), ToBullet(origin + unit * length), visitor);
    if (!best.Proxy) return false;
    hit = RaycastHit{best.Proxy->Owner, best.Hit.Point, best.Hit.Normal, best.Hit.Distance};
    return true;
}

size_t PhysicsQueries::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     std::span<RaycastHit> results, uint32_t layerMask,
                                     QueryTriggers triggers) const {
    _found.clear();
    const Vector3 unit = direction.Normalized();
    if (!Finite(origin) || !(radius >= 0) || !(maxDistance >= 0)) return 0;
    // Without a direction the cast shrinks to an overlap test at the origin.
    const float length = unit == Vector3::Zero() ? 0.0f : ClampDistance(origin, maxDistance);
    const Vector3 end = origin + unit * length;
    const Vector3 reach{radius, radius, radius};
    const Vector3 low{std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)};
    const Vector3 high{std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)};
    Collect(low - reach, high + reach, layerMask, triggers, [&](const ColliderProxy& proxy, Found& found) {
        const Vector3 nearest = ClosestPoint(proxy.Shape, proxy.Library, origin);
        if (Vector3::Distance(nearest, origin) <= radius) {
            // A shape already touched at the start reports distance 0 and a normal facing back
            // along the cast. found.Distance keeps its initial 0, so these sort ahead of the swept
            // hits.
            found.Hit = ShapeHit{0.0f, nearest, -unit};
            return true;
        }
        if (length <= 0 || !Sweep(proxy.Shape, proxy.Library, origin, unit, length, radius, found.Hit))
            return false;
        found.Distance = found.Hit.Distance;
        return true;
    });
    Order(results.size());
    const size_t count = std::min(results.size(), _found.size());
    for (size_t i = 0; i < count; ++i) {
        const Found& found = _found[i];
        results[i] = RaycastHit{found.Proxy->Owner, found.Hit.Point, found.Hit.Normal, found.Hit.Distance};
    }
    return count;
}

// The query may have sorted just the part that fitted its buffer, so the whole list is sorted
// again here.
void PhysicsQueries::AllFound(std::vector<Collider*>& out) const {
    Order(_found.size());
    out.clear();
    for (const Found& found : _found) out.push_back(found.Proxy->Owner);
}

// The overlap queries don't fill in Hit, so this form is meant for the results of SphereCastAll.
void PhysicsQueries::AllFound(std::vector<RaycastHit>& out) const {
    Order(_found.size());
    out.clear();
    for (const Found& found : _found)
        out.push_back(RaycastHit{found.Proxy->Owner, found.Hit.Point, found.Hit.Normal, found.Hit.Distance});
}

}  // namespace halvorn::detail
