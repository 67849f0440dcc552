/*
 * Makes a lured enemy run at twice its configured run speed and, once the shared cache says the
 * path's end is reached, start timed strikes. OnUpdate starts Strike, and _isAttacking holds
 * further ones back until that routine clears it.
 */
#include "game/agents/enemies/actions/EnemyLandmineAttack.h"

#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyLandmineAttack::OnStart() {
    EnemyAIController* controller = Controller();
    if (controller != nullptr && !_strike.IsNone()) controller->StopRoutine(_strike);
    _strike = {};
    _isAttacking = false;
    if (EnemyAnimatorCore* animator = Animator()) {
        animator->SetWalk(false);
        animator->SetRun(true);
    }
    if (Refs().Config != nullptr) Cache().CurrentSpeed = 2.0f * Refs().Config->RunSpeed;
}

void EnemyLandmineAttack::OnUpdate() {
    if (!Cache().ReachTarget || _isAttacking) return;
    EnemyAIController* controller = Controller();
    if (controller == nullptr) return;
    _isAttacking = true;
    _strike = controller->StartRoutine(Strike());
}

Routine EnemyLandmineAttack::Strike() {
    // With an AttackDuration of 0.5 the trigger comes half a second after the routine starts, and
    // the 1.5 s recovery puts the next strike about 2 s after this one began.
    co_await WaitSeconds{Refs().Config != nullptr ? Refs().Config->AttackDuration : 0.0f};
    if (EnemyAnimatorCore* animator = Animator()) animator->TriggerAttack();
    co_await WaitRealSeconds{STRIKE_RECOVERY};
    _isAttacking = false;
}

}  // namespace halvorn::AI_Enemy::StateActions
