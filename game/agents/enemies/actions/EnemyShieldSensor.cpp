/*
 * Turns damage into a change to ShieldCover. OnStart subscribes to the enemy's health, OnUpdate
 * counts the wait that rearms the shield, and a hit spends it.
 */
#include "game/agents/enemies/actions/EnemyShieldSensor.h"

#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyHealth.h"
#include "game/agents/enemies/EnemyStates.h"

namespace halvorn::AI_Enemy::StateActions {

// The subscribed lambda holds this, so it must be gone from the health before the sensor is.
EnemyShieldSensor::~EnemyShieldSensor() {
    OnEnd();
}

void EnemyShieldSensor::OnStart() {
    EnemyHealth* health = Refs().Health.Get();
    // A second OnStart without an OnEnd between keeps the first subscription; another would
    // overwrite its token and double the reaction.
    if (health == nullptr || !_healthChanged.IsNone()) return;
    _listenedHealth = health->Handle<HealthBase>();
    const EnemyAIController* controller = Controller();
    _healthChanged =
        health->OnHealthChanged.Subscribe([this](int32_t change) { OnHealthChanged(change); },
                                          controller != nullptr ? controller->GetHandleId() : HandleId{});
}

void EnemyShieldSensor::OnEnd() {
    if (_healthChanged.IsNone()) return;
    if (HealthBase* health = _listenedHealth.Get()) health->OnHealthChanged.Unsubscribe(_healthChanged);
    _healthChanged = {};
}

void EnemyShieldSensor::OnUpdate() {
    // The elapsed time begins at the full 2 s, so the very first update arms the shield; after
    // that it counts from zero.
    if (_canUseShield) return;
    _elapsedShieldUsageTime += DeltaTime();
    if (_elapsedShieldUsageTime < COVER_WAIT_DURATION) return;
    _canUseShield = true;
    _elapsedShieldUsageTime = 0.0f;
}

void EnemyShieldSensor::OnHealthChanged(int32_t change) {
    const EnemyHealth* health = Refs().Health.Get();
    if (change >= 0 || health == nullptr || !health->IsAlive() || !_canUseShield) return;
    _canUseShield = false;
    ChangeState(EnemyStates::ShieldCover);
}

}  // namespace halvorn::AI_Enemy::StateActions
