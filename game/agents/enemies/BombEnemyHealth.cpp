/*
 * Cuts the enemy death down to the state change, the living count and the lure notice, without
 * colour, clip or movement.
 */
#include "game/agents/enemies/BombEnemyHealth.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/IEnemyLure.h"

namespace halvorn {

void BombEnemyHealth::Reflect(TypeBuilder<BombEnemyHealth>& builder) {
    builder.Base<EnemyHealth>();
}

void BombEnemyHealth::OnDied(float, Vector3) {
    EnterDeath();
    NotifyLure();
}

}  // namespace halvorn
