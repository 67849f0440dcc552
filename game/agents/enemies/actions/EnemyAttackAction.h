#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/agents/enemies/actions/EnemyStateAction.h"

namespace halvorn::AI_Enemy::StateActions {

// What the three attack actions share: a swing starts the attack clip and listens, once, for its end.
class EnemyAttackAction : public EnemyStateAction {
public:
    using EnemyStateAction::EnemyStateAction;
    ~EnemyAttackAction() override;

protected:
    // IsAttacking, the attack clip, and one subscription to its end however often it is called.
    void StartSwing();
    void StopListening();
    // Ready again after the cooldown.
    void EndSwing();
    // Calls `then` on this action after `seconds` of real time, unless the enemy is gone or has gone back
    // to the pool meanwhile.
    TweenHandle Later(float seconds, std::function<void()> then);
    // The clip reported the end of the strike.
    virtual void OnAttackEnd() = 0;

private:
    SubscriptionToken _attackEnd;
    Ref<EnemyAnimatorCore> _listenedAnimator;
};

}  // namespace halvorn::AI_Enemy::StateActions
