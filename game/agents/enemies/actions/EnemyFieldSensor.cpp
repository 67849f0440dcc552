/*
 * Polls for targets on a timer and turns the result into a state: one that may be chased is cached
 * and leads to DynamicChasing, while finding none clears the cached target and leads to
 * BaseAttack. The range query is shared with the dungeon sensor.
 */
#include "game/agents/enemies/actions/EnemyFieldSensor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/EnemyStates.h"
#include "game/combat/HealthBase.h"
#include "game/framework/BoolRef.h"

namespace halvorn::AI_Enemy::StateActions {

HealthBase* FirstTargetInRange(const PhysicsWorld& physics, Vector3 center, float radius, uint32_t layers) {
    // One slot is enough, as only the first collider is looked at.
    std::array<Collider*, 1> first{};
    if (physics.OverlapSphere(center, radius, first, layers, QueryTriggers::Ignore) == 0) return nullptr;
    return first[0]->GetGameObject().GetComponent<HealthBase>();
}

void EnemyFieldSensor::SetInterval() {
    _currentInterval = CurrentStateIs(EnemyStates::BaseAttack) ? CHECK_INTERVAL : BASE_CHASING_INTERVAL;
}

void EnemyFieldSensor::OnStart() {
    SetInterval();
}

void EnemyFieldSensor::OnUpdate() {
    if (Cache().IsAttacking) return;
    const double now = _brain->Now();
    if (now - _lastCheckTime <= _currentInterval) return;
    _lastCheckTime = now;
    // Set before Check, so the next wait follows the state in which this check began.
    SetInterval();
    Check();
}

void EnemyFieldSensor::Check() {
    const PhysicsWorld* physics = Physics();
    const ::halvorn::Transform* self = Self();
    if (physics == nullptr || self == nullptr || Refs().Config == nullptr) return;
    SetTarget(
        FirstTargetInRange(*physics, self->Position(), Refs().Config->DetectRadius, Refs().TargetLayers));
}

void EnemyFieldSensor::SetTarget(HealthBase* target) {
    if (target != nullptr) {
        if (CurrentStateIs(EnemyStates::DynamicChasing)) return;
        const bool playerOutside =
            Refs().PlayerOutsideToBase != nullptr && Refs().PlayerOutsideToBase->Value();
        const EnemyAIController* controller = Controller();
        // A refused target is not the same as none: state and cached target stay as they are, and
        // no march begins. Without a controller nobody can be recognised as a soldier, so the
        // target is refused.
        if (!playerOutside && (controller == nullptr || !controller->IsSoldier(*target))) return;
        Cache().CurrentTarget = target->Handle<HealthBase>().Leased();
        ChangeState(EnemyStates::DynamicChasing);
        return;
    }
    if (CurrentStateIs(EnemyStates::BaseAttack)) return;
    Cache().CurrentTarget = {};
    ChangeState(EnemyStates::BaseAttack);
}

}  // namespace halvorn::AI_Enemy::StateActions
