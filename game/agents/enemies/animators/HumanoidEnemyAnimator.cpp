/*
 * Turns the enemy animation commands into parameter writes on the Animator of the same object.
 * OnCreate takes the handle once and the commands resolve it through Controller, so without an
 * Animator they do nothing. Walking, attacking and dying also draw a random clip index from the
 * counts in Data.
 */
#include "game/agents/enemies/animators/HumanoidEnemyAnimator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/agents/enemies/EnemyData.h"

namespace halvorn {

void HumanoidEnemyAnimator::Reflect(TypeBuilder<HumanoidEnemyAnimator>& builder) {
    builder.Base<EnemyAnimatorCore>().Field("Data", &HumanoidEnemyAnimator::Data);
}

void HumanoidEnemyAnimator::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) _animator = animator->Handle<Animator>();
}

int32_t HumanoidEnemyAnimator::RandomClip(int32_t count) const {
    return GetWorld().GetRandom().Range(0, count);
}

void HumanoidEnemyAnimator::ActiveIdle() {
    if (Animator* animator = Controller()) {
        animator->SetBool(WALK, false);
        animator->SetBool(RUN, false);
    }
}

void HumanoidEnemyAnimator::SetWalk(bool walk) {
    if (Animator* animator = Controller()) {
        // The index goes in before the flag, so the transition finds it already set. A count of 3
        // gives 0, 1 or 2; missing Data gives 0.
        animator->SetInteger(WALK_INDEX, RandomClip(Data != nullptr ? Data->WalkAnimationCount : 0));
        animator->SetBool(WALK, walk);
    }
}

void HumanoidEnemyAnimator::SetRun(bool run) {
    if (Animator* animator = Controller()) animator->SetBool(RUN, run);
}

void HumanoidEnemyAnimator::TriggerAttack() {
    if (Animator* animator = Controller()) {
        animator->SetInteger(HIT_INDEX, RandomClip(Data != nullptr ? Data->HitAnimationCount : 0));
        animator->SetTrigger(HIT);
    }
}

void HumanoidEnemyAnimator::TriggerTakeHit() {
    if (Animator* animator = Controller()) animator->SetTrigger(TAKE_HIT);
}

void HumanoidEnemyAnimator::TriggerDeath() {
    if (Animator* animator = Controller()) {
        animator->SetInteger(DEATH_INDEX, RandomClip(Data != nullptr ? Data->DeathAnimationCount : 0));
        animator->SetTrigger(DEATH);
    }
}

void HumanoidEnemyAnimator::Freeze(bool freeze) {
    // Unfreezing sets the speed to 1, whatever it was before the freeze.
    if (Animator* animator = Controller()) animator->Speed = freeze ? 0.0f : 1.0f;
}

}  // namespace halvorn
