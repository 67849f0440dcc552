#pragma once

#include <array>

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn {
class Collider;
class HealthBase;
}  // namespace halvorn

namespace halvorn::AI_Enemy::StateActions {

// The outdoor sensor: picks the first target in range, or sends the enemy to march on the base when
// there is none. While the player is inside the base only soldiers are chased. It checks every 0.2 s,
// every 0.5 s while marching, and never while an attack runs.
class EnemyFieldSensor : public EnemyStateAction {
public:
    static constexpr float CHECK_INTERVAL = 0.5f;
    static constexpr float BASE_CHASING_INTERVAL = 0.2f;
    static constexpr size_t HIT_CAPACITY = 8;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetInterval();
    void Check();
    void SetTarget(HealthBase* target);

    double _lastCheckTime = 0.0;
    float _currentInterval = BASE_CHASING_INTERVAL;
};

// The first health among the colliders on `layers` within `radius` of `center`, the nearest first;
// none when the first collider has none.
HealthBase* FirstTargetInRange(const PhysicsWorld& physics, Vector3 center, float radius, uint32_t layers);

}  // namespace halvorn::AI_Enemy::StateActions
