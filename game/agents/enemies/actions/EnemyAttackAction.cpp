/*
 * Runs the common course of a strike: StartSwing marks the shared cache as attacking and triggers
 * the clip, the derived action's OnAttackEnd hears its end, and EndSwing sets the next ready time
 * and clears the mark. The target sensors skip their checks while that mark is set.
 */
#include "game/agents/enemies/actions/EnemyAttackAction.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/EnemyData.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

namespace halvorn::AI_Enemy::StateActions {

EnemyAttackAction::~EnemyAttackAction() {
    StopListening();
}

void EnemyAttackAction::StartSwing() {
    Cache().IsAttacking = true;
    EnemyAnimatorCore* animator = Animator();
    if (animator == nullptr) return;
    animator->TriggerAttack();
    // The subscription from an earlier swing still serves; a second would report each clip end
    // twice.
    if (!_attackEnd.IsNone()) return;
    const EnemyAIController* controller = Controller();
    _listenedAnimator = animator->Handle<EnemyAnimatorCore>();
    _attackEnd = animator->AttackEnded.Subscribe(
        [this] { OnAttackEnd(); }, controller != nullptr ? controller->GetHandleId() : HandleId{});
}

void EnemyAttackAction::StopListening() {
    if (_attackEnd.IsNone()) return;
    // The animator may be gone first; then only the token is cleared.
    if (EnemyAnimatorCore* animator = _listenedAnimator.Get()) animator->AttackEnded.Unsubscribe(_attackEnd);
    _attackEnd = {};
}

void EnemyAttackAction::EndSwing() {
    const float cooldown = Refs().Config != nullptr ? Refs().Config->AttackCooldown : 0.0f;
    // At time 10 with a cooldown of 1.5 this stores 11.5.
    Cache().TimeStamp = _brain->Now() + cooldown;
    Cache().IsAttacking = false;
}

TweenHandle EnemyAttackAction::Later(float seconds, std::function<void()> then) {
    EnemyAIController* controller = Controller();
    if (controller == nullptr) return {};
    // Weak, so a pending call does not keep the brain alive.
    std::weak_ptr<EnemyBrain> weakBrain = _brain;
    const Ref<EnemyAIController> thisUse = controller->Handle<EnemyAIController>().Leased();
    return controller->GetWorld().Tweens().DelayedCall(
        seconds,
        [weakBrain, thisUse, then = std::move(then)] {
            // The actions live as long as the brain they share.
            if (weakBrain.expired() || thisUse.Get() == nullptr) return;
            then();
        },
        TweenClock::Real);
}

}  // namespace halvorn::AI_Enemy::StateActions
