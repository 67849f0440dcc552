#pragma once

#include <cstdint>

#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Shared by every state of a shield enemy: a hit raises the shield, at most once per 2 s spent
// outside cover.
class EnemyShieldSensor : public EnemyStateAction {
public:
    static constexpr float COVER_WAIT_DURATION = 2.0f;

    using EnemyStateAction::EnemyStateAction;
    ~EnemyShieldSensor() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    void OnHealthChanged(int32_t change);

    SubscriptionToken _healthChanged;
    Ref<HealthBase> _listenedHealth;
    bool _canUseShield = false;
    float _elapsedShieldUsageTime = COVER_WAIT_DURATION;
};

}  // namespace halvorn::AI_Enemy::StateActions
