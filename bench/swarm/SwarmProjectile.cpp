#include "bench/swarm/SwarmProjectile.h"

#include <cmath>

#include "bench/swarm/SwarmAgent.h"
#include "bench/swarm/SwarmRules.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"

namespace halvorn::swarm {

void SwarmProjectile::Launch(Vector3 direction) {
    _direction = direction;
    _stepsLeft = static_cast<int>(std::lround(PROJECTILE_LIFE / STEP_SECONDS));
    _launchFrame = GetWorld().GetTime().FrameCount();
}

void SwarmProjectile::OnPhysicsStep() {
    World& world = GetWorld();
    // A new instance first steps after the one it was fired in, one back from the pool would step in
    // it: all wait for the next step alike. (The scenario runs one step per frame.)
    if (world.GetTime().FrameCount() == _launchFrame) return;
    const float step = world.GetTime().DeltaTime();
    const float reach = PROJECTILE_SPEED * step;
    Transform& node = GetTransform();
    RaycastHit hit;
    if (PhysicsWorld::Of(world)->Raycast(node.Position(), _direction, hit, reach, LayerBit(AGENT_LAYER),
                                         QueryTriggers::Ignore)) {
        if (auto* agent = hit.HitCollider->GetComponent<SwarmAgent>()) agent->TakeHit();
        world.Pool().Return(GetGameObject());
        return;
    }
    node.SetPosition(node.Position() + _direction * reach);
    if (--_stepsLeft <= 0) world.Pool().Return(GetGameObject());
}

}  // namespace halvorn::swarm
