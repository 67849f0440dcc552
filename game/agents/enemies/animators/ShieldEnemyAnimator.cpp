/*
 * Puts the humanoid commands behind the shield flag. Commands blocked while the shield is up are
 * dropped, not queued, so a caller has to repeat them once it is lowered.
 */
#include "game/agents/enemies/animators/ShieldEnemyAnimator.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void ShieldEnemyAnimator::Reflect(TypeBuilder<ShieldEnemyAnimator>& builder) {
    builder.Base<HumanoidEnemyAnimator>().Operation("SetShieldCover", &ShieldEnemyAnimator::SetShieldCover);
}

void ShieldEnemyAnimator::ActiveIdle() {
    if (!_isShieldUp) HumanoidEnemyAnimator::ActiveIdle();
}

void ShieldEnemyAnimator::SetWalk(bool walk) {
    if (!_isShieldUp) HumanoidEnemyAnimator::SetWalk(walk);
}

void ShieldEnemyAnimator::SetRun(bool run) {
    if (!_isShieldUp) HumanoidEnemyAnimator::SetRun(run);
}

void ShieldEnemyAnimator::TriggerAttack() {
    if (!_isShieldUp) HumanoidEnemyAnimator::TriggerAttack();
}

void ShieldEnemyAnimator::TriggerTakeHit() {
    if (!_isShieldUp) HumanoidEnemyAnimator::TriggerTakeHit();
}

void ShieldEnemyAnimator::SetShieldCover(bool cover) {
    // Set before the Animator check, so the gate and IsShieldUp hold even without one.
    _isShieldUp = cover;
    Animator* animator = Controller();
    if (animator == nullptr) return;
    if (cover) {
        // Written directly, because ActiveIdle is already blocked by the flag set above.
        animator->SetBool(WALK, false);
        animator->SetBool(RUN, false);
    }
    animator->SetBool(SHIELD_UP, cover);
}

}  // namespace halvorn
