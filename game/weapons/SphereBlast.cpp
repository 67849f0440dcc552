/*
 * Deals one area hit: a short sphere cast gathers colliders, and each object with an IHittable
 * takes the damage, pushed along the line from the centre to its position. Without a physics world
 * it does nothing, and the callback is not called.
 */
#include "game/weapons/SphereBlast.h"

#include <array>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "game/combat/IHittable.h"

namespace halvorn {

namespace {
// More than a crowd around one blast; the sweep keeps the nearest.
constexpr size_t MAX_STRUCK = 32;
}  // namespace

void SphereBlast::Strike(World& world, Vector3 centre, Vector3 forward, float radius, uint32_t layers,
                         float damage, float force, DamageType damageType,
                         const std::function<void(const RaycastHit&, IHittable*)>& onHit) {
    const PhysicsWorld* physics = PhysicsWorld::Of(world);
    if (physics == nullptr) return;
    std::array<RaycastHit, MAX_STRUCK> hits;
    const size_t count = physics->SphereCastAll(centre, radius, forward, SWEEP_DISTANCE, hits, layers);
    // Hits are not merged by object, so one that fills two entries is damaged twice.
    for (size_t i = 0; i < count; ++i) {
        GameObject& struck = hits[i].Object();
        auto* hittable = struck.GetComponent<IHittable>();
        if (hittable != nullptr)
            hittable->GiveDamage(damage, hits[i].Point,
                                 (struck.GetTransform().Position() - centre).Normalized(), force, damageType);
        // Calling an empty std::function throws, hence the test for the default argument.
        if (onHit) onHit(hits[i], hittable);
    }
}

}  // namespace halvorn
