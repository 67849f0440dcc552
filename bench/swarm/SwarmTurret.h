#pragma once

#include "engine/scene/Component.h"

namespace halvorn {
class ObjectTemplate;
}

namespace halvorn::swarm {

struct SwarmRun;

// A gun on a post: on its cooldown it looks for the nearest agent in range and fires one shot at it.
class SwarmTurret : public Component {
public:
    SwarmTurret(SwarmRun& run, const ObjectTemplate& projectile, float firstCooldown)
        : _run(&run), _projectile(&projectile), _cooldown(firstCooldown) {}

    float Cooldown() const { return _cooldown; }

    void OnPhysicsStep() override;

private:
    SwarmRun* _run;
    const ObjectTemplate* _projectile;
    float _cooldown;
};

}  // namespace halvorn::swarm
