/*
 * Gives the enemy's actions access to the objects behind the shared brain, and helpers to move and
 * turn. The pointers are fetched from their references on each call, so an enemy that has gone
 * away yields null, a zero position or a zero time step instead of a stale object.
 */
#include "game/agents/enemies/actions/EnemyStateAction.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"
#include "game/framework/VectorExtensions.h"

namespace halvorn::AI_Enemy::StateActions {

EnemyAIController* EnemyStateAction::Controller() const {
    return Refs().Controller.Get();
}

EnemyAnimatorCore* EnemyStateAction::Animator() const {
    return Refs().Animator.Get();
}

Rigidbody* EnemyStateAction::Body() const {
    return Refs().Rb.Get();
}

World* EnemyStateAction::GetWorld() const {
    const EnemyAIController* controller = Controller();
    return controller != nullptr ? &controller->GetWorld() : nullptr;
}

const PhysicsWorld* EnemyStateAction::Physics() const {
    const World* world = GetWorld();
    return world != nullptr ? PhysicsWorld::Of(*world) : nullptr;
}

bool EnemyStateAction::CurrentStateIs(StateKey state) const {
    const EnemyAIController* controller = Controller();
    return controller != nullptr && controller->CurrentStateIs(state);
}

void EnemyStateAction::ChangeState(StateKey state) const {
    if (EnemyAIController* controller = Controller()) controller->ChangeState(state);
}

Vector3 EnemyStateAction::FlatPosition() const {
    const ::halvorn::Transform* self = Self();
    return self != nullptr ? FlatOnY(self->Position()) : Vector3::Zero();
}

// Zero without a world, so timers built on it stand still and speeds scaled by it move nothing.
float EnemyStateAction::DeltaTime() const {
    const World* world = GetWorld();
    return world != nullptr ? world->GetTime().DeltaTime() : 0.0f;
}

// Blends from the current rotation: with 90 degrees to go, a factor of 0.25 turns an upright enemy
// by 22.5 and a factor of 1 goes all the way. Only the yaw of the result is kept.
void EnemyStateAction::TurnTowards(Vector3 direction, float factor) const {
    const Vector3 flat = FlatOnY(direction);
    ::halvorn::Transform* self = Self();
    // A zero direction has no heading to look along, as when the enemy stands right on its target.
    if (flat.SqrLength() <= 0.0f || self == nullptr) return;
    Rigidbody* body = Body();
    const Quaternion current = body != nullptr ? body->Rotation() : self->Rotation();
    const Quaternion turned = Quaternion::Slerp(current, Quaternion::LookRotation(flat), factor);
    const Quaternion upright = Quaternion::Euler(0.0f, turned.EulerAngles().y, 0.0f);
    if (body != nullptr) {
        body->MoveRotation(upright);
    } else {
        self->SetRotation(upright);
    }
}

void EnemyStateAction::MoveTo(Vector3 position) const {
    if (Rigidbody* body = Body()) {
        body->MovePosition(position);
    } else if (::halvorn::Transform* self = Self()) {
        self->SetPosition(position);
    }
}

}  // namespace halvorn::AI_Enemy::StateActions
