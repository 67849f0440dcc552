#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "game/combat/DamageType.h"

namespace halvorn {

class IHittable;
class World;
struct RaycastHit;

// A short sphere sweep that strikes every hittable it meets, each pushed away from the centre; colliders
// without an IHittable are passed over. `onHit` hears of every collider met, struck or not (its hittable
// is null then), after the damage.
class SphereBlast {
public:
    static constexpr float SWEEP_DISTANCE = 0.1f;

    static void Strike(World& world, Vector3 centre, Vector3 forward, float radius, uint32_t layers,
                       float damage, float force, DamageType damageType,
                       const std::function<void(const RaycastHit&, IHittable*)>& onHit = {});
};

}  // namespace halvorn
