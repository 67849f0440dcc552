#pragma once

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Stops whatever the enemy was waiting for and forgets its targets.
class EnemyDeath : public EnemyStateAction {
public:
    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
};

}  // namespace halvorn::AI_Enemy::StateActions
