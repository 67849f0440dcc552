/*
 * Runs a shooting swing that can end in two ways: the clip's end leads through OnAttackEnd to
 * Finish 0.75 s later, and a timer armed in OnStart calls Recover after 4 s unless the state ends
 * first. Meanwhile each physics step turns the enemy toward the cached target.
 */
#include "game/agents/enemies/actions/EnemyRangedAttack.h"

#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/combat/HealthBase.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyRangedAttack::OnStart() {
    StartSwing();
    // A restart kills the old timer first, or it would cut into the new attack before its own 4 s
    // are up.
    _forAnimationExceptionCall.Kill();
    _forAnimationExceptionCall = Later(FALLBACK_DELAY, [this] { Recover(); });
}

void EnemyRangedAttack::OnUpdate() {
    if (_brain->CanAttack()) StartSwing();
}

void EnemyRangedAttack::OnFixedUpdate() {
    const HealthBase* target = Cache().CurrentTarget.Get();
    if (target == nullptr || Refs().Config == nullptr) return;
    TurnTowards(DirectionTo(FlatPosition(), FlatOnY(target->GetTransform().Position())),
                Refs().Config->RotationSpeed * DeltaTime());
}

void EnemyRangedAttack::OnEnd() {
    _forAnimationExceptionCall.Kill();
}

void EnemyRangedAttack::Recover() {
    EndSwing();
    StopListening();
}

void EnemyRangedAttack::OnAttackEnd() {
    Later(END_DELAY, [this] { Finish(); });
}

void EnemyRangedAttack::Finish() {
    EndSwing();
    if (EnemyAnimatorCore* animator = Animator()) animator->ActiveIdle();
    StopListening();
}

}  // namespace halvorn::AI_Enemy::StateActions
