#pragma once

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// The dungeon sensor: every 0.5 s, the first target in range is chased. It never lets a target go and
// does not care where the player is.
class EnemyDungeonSensor : public EnemyStateAction {
public:
    static constexpr float CHECK_INTERVAL = 0.5f;

    using EnemyStateAction::EnemyStateAction;
    void OnUpdate() override;

private:
    double _lastCheckTime = 0.0;
};

}  // namespace halvorn::AI_Enemy::StateActions
