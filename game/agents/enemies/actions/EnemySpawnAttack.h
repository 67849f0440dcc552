#pragma once

#include "game/agents/enemies/actions/EnemyAttackAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Stands and summons, as long as its summoning weapon has a free slot. Like the ranged attack it is
// ready again 4 s after it began if the clip never reports its end.
class EnemySpawnAttack : public EnemyAttackAction {
public:
    static constexpr float FALLBACK_DELAY = 4.0f;
    static constexpr float END_DELAY = 1.0f;

    using EnemyAttackAction::EnemyAttackAction;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

protected:
    void OnAttackEnd() override;

private:
    void TrySwing();
    void Recover();

    TweenHandle _forAnimationExceptionCall;
};

}  // namespace halvorn::AI_Enemy::StateActions
