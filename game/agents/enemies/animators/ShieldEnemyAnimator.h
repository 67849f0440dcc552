#pragma once

#include "game/agents/enemies/animators/HumanoidEnemyAnimator.h"

namespace halvorn {

// A humanoid that can raise a shield: while it is up the body holds its cover pose and ignores every
// command but death and freezing.
class ShieldEnemyAnimator : public HumanoidEnemyAnimator {
public:
    static constexpr int32_t SHIELD_UP = Animator::StringToHash("ShieldUp");

    static void Reflect(TypeBuilder<ShieldEnemyAnimator>& builder);

    void OnDisable() override { _isShieldUp = false; }

    void ActiveIdle() override;
    void SetWalk(bool walk) override;
    void SetRun(bool run) override;
    void TriggerAttack() override;
    void TriggerTakeHit() override;

    void SetShieldCover(bool cover);
    bool IsShieldUp() const { return _isShieldUp; }

private:
    bool _isShieldUp = false;
};

}  // namespace halvorn
