/*
 * Closes in on the cached target across the ground plane. OnUpdate decides when to change to
 * Attack, while OnFixedUpdate moves and turns the enemy; both take the goal from TargetPosition.
 */
#include "game/agents/enemies/actions/EnemyChasingMovement.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/combat/HealthBase.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::StateActions {

Vector3 EnemyChasingMovement::TargetPosition() const {
    const HealthBase* target = Cache().CurrentTarget.Get();
    if (target == nullptr) {
        ChangeState(EnemyStates::Idle);
        return Vector3::Zero();
    }
    return FlatOnY(target->GetTransform().Position());
}

void EnemyChasingMovement::OnStart() {
    if (Refs().Config != nullptr) Cache().CurrentSpeed = Refs().Config->RunSpeed;
}

void EnemyChasingMovement::OnUpdate() {
    if (Refs().Config == nullptr) return;
    const Vector3 target = TargetPosition();
    // TargetPosition has already asked for Idle; going on would measure the distance to the origin
    // as if the target stood there.
    if (Cache().CurrentTarget.Get() == nullptr) return;
    const bool inAttackRadius = DistanceIgnoreY(target, FlatPosition()) < Refs().Config->AttackRadius;
    if (inAttackRadius && _brain->CanAttack()) {
        SetMoving(false);
        ChangeState(EnemyStates::Attack);
    }
}

void EnemyChasingMovement::SetMoving(bool moving) {
    _isMoving = moving;
    EnemyAnimatorCore* animator = Animator();
    if (animator == nullptr) return;
    if (!moving) {
        animator->ActiveIdle();
        return;
    }
    animator->SetWalk(false);
    animator->SetRun(true);
}

void EnemyChasingMovement::OnFixedUpdate() {
    // Checked before TargetPosition is called, so the change to Idle is left to OnUpdate.
    if (Cache().CurrentTarget.Get() == nullptr || Refs().Config == nullptr) return;
    const EnemyData& config = *Refs().Config;
    const Vector3 target = TargetPosition();
    const Vector3 position = FlatPosition();
    const float distance = DistanceIgnoreY(target, position);
    // Stands still only inside both distances. With StopDistance 2 and AttackRadius 1.5, an enemy
    // at 1.8 keeps running because it cannot strike from there, and at 1.2 it stops.
    const bool moving = !(distance < config.StopDistance && distance < config.AttackRadius);
    SetMoving(moving);
    const Vector3 direction = DirectionTo(position, target);
    if (moving) {
        Vector3 move = direction;
        RaycastHit hit;
        const PhysicsWorld* physics = Physics();
        if (physics != nullptr && physics->Raycast(WithY(position, PROBE_HEIGHT), direction, hit,
                                                   PROBE_LENGTH, Refs().ProbLayers, QueryTriggers::Ignore)) {
            const ::halvorn::Transform* self = Self();
            const Vector3 right = self != nullptr ? self->Right() : Vector3::Right();
            // The sidestep replaces the forward step: left when the target lies towards negative x
            // or straight along z, otherwise right.
            move = direction.x <= 0.0f ? -right : right;
        }
        MoveTo(position + FlatOnY(move) * (Cache().CurrentSpeed * DeltaTime()));
        SetMoving(true);
    }
    // Uses the direction to the target, not the step, so the enemy keeps facing it while
    // sidestepping or standing.
    TurnTowards(direction, config.RotationSpeed * DeltaTime());
}

}  // namespace halvorn::AI_Enemy::StateActions
