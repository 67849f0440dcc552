#pragma once

#include "game/agents/enemies/actions/EnemyAttackAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Stands and shoots, turned toward its target. If the clip never reports its end, the enemy is ready
// again 4 s after it began.
class EnemyRangedAttack : public EnemyAttackAction {
public:
    static constexpr float FALLBACK_DELAY = 4.0f;
    static constexpr float END_DELAY = 0.75f;

    using EnemyAttackAction::EnemyAttackAction;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnEnd() override;

protected:
    void OnAttackEnd() override;

private:
    void Recover();
    void Finish();

    TweenHandle _forAnimationExceptionCall;
};

}  // namespace halvorn::AI_Enemy::StateActions
