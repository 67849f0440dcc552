#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/agents/enemies/animators/EnemyAnimatorCore.h"

namespace halvorn {

class BlobScaleController;
class EnemyAIController;

enum class BlobAnimationType : int32_t { None, Idle, Walk, Run, Attack, TakeHit, Death };

// A blob has no clips: it squashes and stretches its own scale. Every new kind first settles to the
// health-dependent size, then plays its own tween; the death ends by handing the blob back to the pool.
class BlobEnemyAnimator : public EnemyAnimatorCore {
public:
    static constexpr float SETTLE_DURATION = 0.1f;

    Ref<BlobScaleController> ScaleController;
    Ref<EnemyAIController> Controller;

    static void Reflect(TypeBuilder<BlobEnemyAnimator>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ActiveIdle() override;
    void SetWalk(bool walk) override;
    void SetRun(bool run) override;
    void TriggerAttack() override;
    void TriggerTakeHit() override;
    void TriggerDeath() override;
    void Freeze(bool freeze) override;

    BlobAnimationType CurrentAnimationType() const { return _currentAnimationType; }

private:
    // Records the kind, ends whatever played, settles and then starts `play`.
    void SwitchTo(BlobAnimationType kind, std::function<void()> play);
    void KillAll();
    TweenHandle Loop(Vector3 scale, float duration, Ease ease);
    void PlayAttack();
    void PlayDeath();
    void FinishAttack();
    Vector3 SettledScale() const;

    BlobAnimationType _currentAnimationType = BlobAnimationType::None;
    TweenHandle _settleTween;
    TweenHandle _idleTween;
    TweenHandle _walkTween;
    TweenHandle _runTween;
    Sequence _attackTween;
    TweenHandle _takeHit;
    Sequence _deathTween;
    Vector3 _beginScale = Vector3::One();
    // Between HitBegin and HitEnd: a swing cut short still reports its end, or the attack never ends.
    bool _attackOpen = false;
};

}  // namespace halvorn
