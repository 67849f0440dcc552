#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

namespace halvorn {

class EnemyData;

// Drives the animation controller on its object through the parameters the enemy clips share. Kinds
// with several clips of one sort pick one at random each time (counts from the enemy's data).
class HumanoidEnemyAnimator : public EnemyAnimatorCore {
public:
    static constexpr int32_t WALK = Animator::StringToHash("Walk");
    static constexpr int32_t RUN = Animator::StringToHash("Run");
    static constexpr int32_t WALK_INDEX = Animator::StringToHash("WalkIndex");
    static constexpr int32_t HIT = Animator::StringToHash("Hit");
    static constexpr int32_t HIT_INDEX = Animator::StringToHash("HitIndex");
    static constexpr int32_t TAKE_HIT = Animator::StringToHash("TakeHit");
    static constexpr int32_t DEATH = Animator::StringToHash("Death");
    static constexpr int32_t DEATH_INDEX = Animator::StringToHash("DeathIndex");

    EnemyData* Data = nullptr;

    static void Reflect(TypeBuilder<HumanoidEnemyAnimator>& builder);

    void OnCreate() override;

    void ActiveIdle() override;
    void SetWalk(bool walk) override;
    void SetRun(bool run) override;
    void TriggerAttack() override;
    void TriggerTakeHit() override;
    void TriggerDeath() override;
    void Freeze(bool freeze) override;

protected:
    Animator* Controller() const { return _animator.Get(); }

private:
    // In [0, count); 0 for a count below 1.
    int32_t RandomClip(int32_t count) const;

    Ref<Animator> _animator;
};

}  // namespace halvorn
