/*
 * Stops pending routines, such as a delayed turret choice, before resetting the cache they could
 * write to.
 */
#include "game/agents/enemies/actions/EnemyDeath.h"

#include "game/agents/enemies/EnemyAIController.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyDeath::OnStart() {
    if (EnemyAIController* controller = Controller()) controller->StopAllRoutines();
    _brain->ResetCache();
}

}  // namespace halvorn::AI_Enemy::StateActions
