#pragma once

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Runs at the current target, stepping sideways around obstacles right in front, and starts the attack
// once the target is within reach and the enemy may strike. A target that is gone sends it to Idle.
class EnemyChasingMovement : public EnemyStateAction {
public:
    static constexpr float PROBE_HEIGHT = 0.1f;
    static constexpr float PROBE_LENGTH = 0.5f;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    // The target's flat position; with no target the enemy goes idle and the origin is returned.
    Vector3 TargetPosition() const;
    void SetMoving(bool moving);

    bool _isMoving = false;
};

}  // namespace halvorn::AI_Enemy::StateActions
