#pragma once

#include "engine/scene/Routine.h"
#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// A lured enemy runs to the landmine and strikes at it, one strike at a time, until it goes off. A
// strike still under way from an earlier lure is called off when a new lure begins, or the two would
// take turns clearing each other's flag and strike twice as often.
class EnemyLandmineAttack : public EnemyStateAction {
public:
    static constexpr float STRIKE_RECOVERY = 1.5f;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Strike();

    bool _isAttacking = false;
    RoutineHandle _strike;
};

}  // namespace halvorn::AI_Enemy::StateActions
