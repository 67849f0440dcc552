#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"
#include "game/agents/enemies/ITurretHolder.h"
#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// Marches on the base: picks a turret's enemy point (an unlocked turret with the remote probability),
// asks for a path there and attacks once it stands at the end of it. A chosen point is kept until the
// cache is reset, so an enemy that broke off to chase comes back to the same line.
class EnemyBaseAttack : public EnemyStateAction {
public:
    static constexpr float CHOOSE_DELAY = 0.2f;
    static constexpr float SPREAD = 2.0f;

    using EnemyStateAction::EnemyStateAction;
    void OnStart() override;
    void OnUpdate() override;

    // The enemy point of one turret of `holder`, drawn with the random and the remote chance of `world`,
    // or none when it holds no turret at all.
    static ::halvorn::Transform* ChooseTurretTarget(const ITurretHolder& holder, ::halvorn::World& world);

private:
    Routine ChooseTargetLater();
    void RequestPath();
};

}  // namespace halvorn::AI_Enemy::StateActions
