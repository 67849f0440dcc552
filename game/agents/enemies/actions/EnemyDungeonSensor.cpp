/*
 * Polls the surroundings for a target, stores it in the shared cache and changes to
 * DynamicChasing.
 */
#include "game/agents/enemies/actions/EnemyDungeonSensor.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/agents/enemies/actions/EnemyFieldSensor.h"
#include "game/combat/HealthBase.h"

namespace halvorn::AI_Enemy::StateActions {

void EnemyDungeonSensor::OnUpdate() {
    if (Cache().IsAttacking) return;
    const double now = _brain->Now();
    if (now - _lastCheckTime <= CHECK_INTERVAL) return;
    // Stamped before the checks below, so an attempt that fails also waits a full interval.
    _lastCheckTime = now;
    const PhysicsWorld* physics = Physics();
    const ::halvorn::Transform* self = Self();
    if (physics == nullptr || self == nullptr || Refs().Config == nullptr) return;
    HealthBase* target =
        FirstTargetInRange(*physics, self->Position(), Refs().Config->DetectRadius, Refs().TargetLayers);
    // During a chase the current target stays, even if another is found.
    if (target == nullptr || CurrentStateIs(EnemyStates::DynamicChasing)) return;
    // Stored before the state change, so the chase has its target from the start.
    Cache().CurrentTarget = target->Handle<HealthBase>().Leased();
    ChangeState(EnemyStates::DynamicChasing);
}

}  // namespace halvorn::AI_Enemy::StateActions
