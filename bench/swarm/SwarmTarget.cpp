#include "bench/swarm/SwarmTarget.h"

#include "bench/swarm/SwarmRules.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace halvorn::swarm {

void SwarmTarget::OnCreate() {
    _body = GetComponent<Rigidbody>();
}

void SwarmTarget::OnPhysicsStep() {
    _angle += TARGET_SPEED / _circleRadius * GetWorld().GetTime().DeltaTime();
    // A kinematic move lands with this step's simulation: the agents, which run next, sense it where
    // the last step left it, as a game's sensors see a moving thing.
    _body->MovePosition(OnCircle(_circleRadius, _angle, TARGET_HEIGHT));
}

}  // namespace halvorn::swarm
