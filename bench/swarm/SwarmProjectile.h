#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace halvorn::swarm {

// A pooled shot flying straight: each step it casts a ray over the stretch it covers, and the first
// agent on it takes the hit. It goes back to the pool on a hit or when its life is over.
class SwarmProjectile : public Component {
public:
    // Flies from the next step on, whether this instance is new or back from the pool.
    void Launch(Vector3 direction);

    void OnPhysicsStep() override;

private:
    Vector3 _direction;
    int _stepsLeft = 0;
    uint64_t _launchFrame = 0;
};

}  // namespace halvorn::swarm
