/*
 * Counts a cooldown down in each step; when it has run out, takes the nearest agent in range,
 * spawns a pooled projectile at the turret's position and launches it.
 */
#include "bench/swarm/SwarmTurret.h"

#include <array>

#include "bench/swarm/SwarmProjectile.h"
#include "bench/swarm/SwarmRules.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"

namespace halvorn::swarm {

void SwarmTurret::OnPhysicsStep() {
    World& world = GetWorld();
    _cooldown -= world.GetTime().DeltaTime();
    if (_cooldown > 0.0f) return;
    // Added, not assigned, so the overshoot counts towards the next shot: -0.01 becomes 0.24. It
    // is spent even when nobody is in range.
    _cooldown += TURRET_COOLDOWN;
    const Vector3 muzzle = GetTransform().Position();
    std::array<Collider*, 1> nearest{};
    if (PhysicsWorld::Of(world)->OverlapSphere(muzzle, TURRET_RANGE, nearest, LayerBit(AGENT_LAYER),
                                               QueryTriggers::Ignore) == 0)
        return;
    const Vector3 aim = nearest[0]->WorldShape().Position - muzzle;
    if (aim == Vector3::Zero()) return;
    const Ref<SwarmProjectile> shot =
        world.Pool().Spawn<SwarmProjectile>(*_projectile, muzzle, Quaternion::LookRotation(aim));
    if (!shot) return;
    shot->Launch(aim.Normalized());
    ++_run->Shots;
}

}  // namespace halvorn::swarm
