/*
 * Keeps the speed found at the start in _tempSpeed, lowers the shared CurrentSpeed for the swing
 * and puts it back when the attack ends.
 */
#include "game/agents/enemies/actions/EnemyMeleeAttack.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyMeleeAttack::OnStart() {
    StartSwing();
    _tempSpeed = Cache().CurrentSpeed;
    Cache().CurrentSpeed = SWING_SPEED;
}

void EnemyMeleeAttack::OnUpdate() {
    if (_brain->CanAttack()) StartSwing();
}

void EnemyMeleeAttack::OnAttackEnd() {
    EndSwing();
    Cache().CurrentSpeed = _tempSpeed;
    StopListening();
}

}  // namespace halvorn::AI_Enemy::StateActions
