#pragma once

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Walks the computed path corner by corner, slowing down behind other enemies, and flags the end of
// the path as reached. Without a path it does nothing.
class EnemyPathMovement : public EnemyStateAction {
public:
    static constexpr float FRONT_CHECK_DELAY = 0.75f;
    static constexpr float FRONT_CHECK_RADIUS = 0.4f;
    static constexpr float FRONT_CHECK_AHEAD = 0.2f;
    static constexpr float CROWDED_SPEED_FACTOR = 0.6f;
    static constexpr float MIN_WALK_SPEED = 0.1f;
    static constexpr size_t FRONT_CHECK_CAPACITY = 4;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

private:
    // The corner being walked to; a path whose index ran out is dropped and the own position returned.
    Vector3 Waypoint() const;

    float _stopDistance = 0.0f;
    bool _haveEnemyOnFront = false;
    float _elapsedLastCheckTime = 0.0f;
};

}  // namespace halvorn::AI_Enemy::StateActions
