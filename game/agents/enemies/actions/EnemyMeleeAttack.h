#pragma once

#include "game/agents/enemies/actions/EnemyAttackAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Swings whenever it may, creeping while the clip plays; the clip's end starts the cooldown. There is
// no fallback: a melee swing ends only when its clip says so.
class EnemyMeleeAttack : public EnemyAttackAction {
public:
    static constexpr float SWING_SPEED = 0.5f;

    using EnemyAttackAction::EnemyAttackAction;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void OnAttackEnd() override;

private:
    float _tempSpeed = 0.0f;
};

}  // namespace halvorn::AI_Enemy::StateActions
