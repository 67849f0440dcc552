#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn {
class ShieldEnemyAnimator;
}

namespace halvorn::AI_Enemy::StateActions {

// Holds the shield up for 1.5 s, facing the threat and taking no damage; the shield stays effective
// for 0.35 s after it comes down.
class EnemyShieldCover : public EnemyStateAction {
public:
    static constexpr float MAX_DURATION = 1.5f;
    static constexpr float RECOVERY = 0.35f;
    static constexpr float SEARCH_EXTRA_RADIUS = 5.0f;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    Routine RecoverLater();
    void Recover();
    void FaceThreat();
    const ::halvorn::Transform* Threat() const;

    Ref<ShieldEnemyAnimator> _animator;
    bool _isCovering = false;
    float _elapsedCoverTime = 0.0f;
};

}  // namespace halvorn::AI_Enemy::StateActions
