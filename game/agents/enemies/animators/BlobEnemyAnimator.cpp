/*
 * Animates a blob by tweening its scale, with _currentAnimationType naming the one kind in force.
 * Requests pass through SwitchTo, which kills the running tweens, settles to the size given by
 * health and then starts the new kind's tween. An attack brackets its swing with HitBegin and
 * HitEnd, also when another kind cuts it short, and death finishes by returning the enemy to the
 * pool.
 */
#include "game/agents/enemies/animators/BlobEnemyAnimator.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/enemies/EnemyAIController.h"
#include "game/agents/enemies/animators/BlobScaleController.h"

namespace halvorn {

namespace {

constexpr Vector3 IDLE_SCALE{1.1f, 0.8f, 1.1f};
constexpr Vector3 WALK_SCALE{0.8f, 1.05f, 0.8f};
constexpr Vector3 RUN_SCALE{0.8f, 1.1f, 0.8f};
constexpr Vector3 ATTACK_GROWTH{0.15f, 0.0f, 0.15f};
constexpr Vector3 TAKE_HIT_PUNCH{-0.1f, -0.1f, -0.1f};
constexpr float DEATH_HOLD = 2.0f;
constexpr float RETURN_DELAY = 0.2f;

}  // namespace

void BlobEnemyAnimator::Reflect(TypeBuilder<BlobEnemyAnimator>& builder) {
    builder.Base<EnemyAnimatorCore>()
        .Field("ScaleController", &BlobEnemyAnimator::ScaleController)
        .Field("Controller", &BlobEnemyAnimator::Controller);
}

void BlobEnemyAnimator::OnCreate() {
    // Kept for OnEnable, since death shrinks the node to zero and a reused blob has to start at
    // its original size.
    _beginScale = GetTransform().LocalScale();
}

void BlobEnemyAnimator::OnEnable() {
    KillAll();
    GetTransform().SetLocalScale(_beginScale);
}

void BlobEnemyAnimator::OnDisable() {
    KillAll();
    _attackOpen = false;
    // Back to None, or the first ActiveIdle after a reuse could be taken for a repeat and start
    // nothing.
    _currentAnimationType = BlobAnimationType::None;
}

void BlobEnemyAnimator::KillAll() {
    for (TweenHandle* tween : {&_settleTween, &_idleTween, &_walkTween, &_runTween, &_takeHit}) tween->Kill();
    _attackTween.Kill();
    _deathTween.Kill();
    // Also ends tweens on this node that none of the handles hold.
    GetWorld().Tweens().KillTweensOf(&GetTransform());
}

Vector3 BlobEnemyAnimator::SettledScale() const {
    const BlobScaleController* scale = ScaleController.Get();
    return scale != nullptr ? scale->CurrentScale() : _beginScale;
}

void BlobEnemyAnimator::SwitchTo(BlobAnimationType kind, std::function<void()> play) {
    _currentAnimationType = kind;
    // The flag is cleared before HitEnd runs, so a listener that switches again from inside it
    // cannot report the same swing's end twice.
    const bool cutSwing = std::exchange(_attackOpen, false);
    KillAll();
    if (cutSwing) HitEnd();
    // HitEnd's listeners may have switched again; the newest kind wins.
    if (_currentAnimationType != kind) return;
    _settleTween = NodeTweens::Scale(GetWorld().Tweens(), GetTransform(), SettledScale(), SETTLE_DURATION)
                       .OnComplete(std::move(play));
}

// Swings endlessly between the scale at its start and the given one, until something kills it.
TweenHandle BlobEnemyAnimator::Loop(Vector3 scale, float duration, Ease ease) {
    return NodeTweens::Scale(GetWorld().Tweens(), GetTransform(), scale, duration)
        .SetEase(ease)
        .SetLoops(-1, LoopType::Yoyo);
}

void BlobEnemyAnimator::ActiveIdle() {
    if (_currentAnimationType == BlobAnimationType::Idle) return;
    SwitchTo(BlobAnimationType::Idle, [this] { _idleTween = Loop(IDLE_SCALE, 1.5f, Ease::InOutQuad); });
}

void BlobEnemyAnimator::SetWalk(bool walk) {
    // Walking, like running, is refused during Attack, so moving cannot cut a swing; idle, a hit
    // and death can.
    if (!walk || _currentAnimationType == BlobAnimationType::Walk ||
        _currentAnimationType == BlobAnimationType::Attack)
        return;
    SwitchTo(BlobAnimationType::Walk, [this] { _walkTween = Loop(WALK_SCALE, 0.5f, Ease::InOutSine); });
}

void BlobEnemyAnimator::SetRun(bool run) {
    if (!run || _currentAnimationType == BlobAnimationType::Run ||
        _currentAnimationType == BlobAnimationType::Attack)
        return;
    SwitchTo(BlobAnimationType::Run, [this] { _runTween = Loop(RUN_SCALE, 0.35f, Ease::InOutSine); });
}

void BlobEnemyAnimator::TriggerAttack() {
    if (_currentAnimationType == BlobAnimationType::Attack) return;
    SwitchTo(BlobAnimationType::Attack, [this] { PlayAttack(); });
}

void BlobEnemyAnimator::PlayAttack() {
    _attackOpen = true;
    HitBegin();
    if (_currentAnimationType != BlobAnimationType::Attack) return;  // a listener switched already
    TweenManager& tweens = GetWorld().Tweens();
    Transform& node = GetTransform();
    _attackTween = tweens.CreateSequence();
    // The steps are relative: from a settled x of 1 the blob grows to 1.15 and returns to 1, and a
    // smaller blob swells by the same amount from its own size.
    _attackTween
        .Append(NodeTweens::Scale(tweens, node, ATTACK_GROWTH, 0.35f).SetRelative().SetEase(Ease::Linear))
        .Append(NodeTweens::Scale(tweens, node, -ATTACK_GROWTH, 0.15f).SetRelative().SetEase(Ease::OutBack))
        .OnComplete([this] { FinishAttack(); });
}

void BlobEnemyAnimator::FinishAttack() {
    _attackOpen = false;
    HitEnd();
    // Leaves the Attack kind, since SetWalk and SetRun stay blocked while it is current.
    ActiveIdle();
}

void BlobEnemyAnimator::TriggerTakeHit() {
    if (_currentAnimationType == BlobAnimationType::TakeHit) return;
    SwitchTo(BlobAnimationType::TakeHit, [this] {
        _takeHit = NodeTweens::PunchScale(GetWorld().Tweens(), GetTransform(), TAKE_HIT_PUNCH, 0.2f, 5, 5.0f)
                       .SetRelative();
    });
}

void BlobEnemyAnimator::TriggerDeath() {
    if (_currentAnimationType == BlobAnimationType::Death) return;
    SwitchTo(BlobAnimationType::Death, [this] { PlayDeath(); });
}

void BlobEnemyAnimator::PlayDeath() {
    TweenManager& tweens = GetWorld().Tweens();
    Transform& node = GetTransform();
    const Vector3 flat{1.4f, 0.05f, 1.4f};
    // Bound to this use of the blob: if it went back to the pool and out again meanwhile, the late
    // return must not take the new blob away.
    Ref<GameObject> enemy;
    if (EnemyAIController* controller = Controller.Get())
        enemy = controller->GetGameObject().Handle().Leased();
    // Flattening takes 0.25 s, the hold 2 s, the shrinking 0.2 s and the delay before the return
    // 0.2 s: 2.65 s in all after the settle.
    _deathTween = tweens.CreateSequence();
    _deathTween.Append(NodeTweens::Scale(tweens, node, flat, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(DEATH_HOLD)
        .Append(NodeTweens::Scale(tweens, node, Vector3::Zero(), 0.2f).SetEase(Ease::Linear))
        .OnComplete([this, enemy] {
            if (GameObject* object = enemy.Get()) GetWorld().Pool().ReturnAfter(*object, RETURN_DELAY);
        });
}

// Stops time for the tweens instead of killing them, so they go on from the same scale when
// thawed; a frozen death sequence also holds back the pool return it ends with.
void BlobEnemyAnimator::Freeze(bool freeze) {
    const float scale = freeze ? 0.0f : 1.0f;
    for (TweenHandle* tween : {&_settleTween, &_idleTween, &_walkTween, &_runTween, &_takeHit})
        tween->SetTimeScale(scale);
    _attackTween.SetTimeScale(scale);
    _deathTween.SetTimeScale(scale);
}

}  // namespace halvorn
