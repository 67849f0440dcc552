/*
 * Publishes the animation commands to content by name and relays the two strike moments to their
 * listeners. HitBegin and HitEnd each run the content-bound response list first and the code event
 * second, so code subscribers run after the bound responses.
 */
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void EnemyAnimatorCore::Reflect(TypeBuilder<EnemyAnimatorCore>& builder) {
    // The commands are virtual, so a name bound here runs the override of the concrete animator.
    builder.Field("OnAttackBegin", &EnemyAnimatorCore::OnAttackBegin)
        .Field("OnAttackEnd", &EnemyAnimatorCore::OnAttackEnd)
        .Operation("HitBegin", &EnemyAnimatorCore::HitBegin)
        .Operation("HitEnd", &EnemyAnimatorCore::HitEnd)
        .Operation("ActiveIdle", &EnemyAnimatorCore::ActiveIdle)
        .Operation("SetWalk", &EnemyAnimatorCore::SetWalk)
        .Operation("SetRun", &EnemyAnimatorCore::SetRun)
        .Operation("TriggerAttack", &EnemyAnimatorCore::TriggerAttack)
        .Operation("TriggerTakeHit", &EnemyAnimatorCore::TriggerTakeHit)
        .Operation("TriggerDeath", &EnemyAnimatorCore::TriggerDeath)
        .Operation("Freeze", &EnemyAnimatorCore::Freeze);
}

void EnemyAnimatorCore::HitBegin() {
    OnAttackBegin.Invoke();
    AttackBegan.Invoke();
}

void EnemyAnimatorCore::HitEnd() {
    OnAttackEnd.Invoke();
    AttackEnded.Invoke();
}

}  // namespace halvorn
