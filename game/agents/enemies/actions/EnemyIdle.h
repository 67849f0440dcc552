#pragma once

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Stands upright with its idle pose, keeping its heading.
class EnemyIdle : public EnemyStateAction {
public:
    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
};

}  // namespace halvorn::AI_Enemy::StateActions
