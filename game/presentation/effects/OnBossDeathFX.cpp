/*
 * Stages the boss's death in two halves: OnBossDeath switches on a camera and schedules confetti,
 * and StopFX undoes both. The pending call and the spawned confetti are kept as handles between
 * the two, so StopFX copes with confetti that is still waiting or already out. Each half ends by
 * invoking its own response list.
 */
#include "game/presentation/effects/OnBossDeathFX.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void OnBossDeathFX::Reflect(TypeBuilder<OnBossDeathFX>& builder) {
    builder.Field("BossDeathCamera", &OnBossDeathFX::BossDeathCamera)
        .Field("Confetti", &OnBossDeathFX::Confetti)
        .Field("CameraOffsetFromPlayer", &OnBossDeathFX::CameraOffsetFromPlayer)
        .Field("ParticleFxZOffset", &OnBossDeathFX::ParticleFxZOffset)
        .Field("OnBossDeathFXStarted", &OnBossDeathFX::OnBossDeathFXStarted)
        .Field("OnBossDeathFXStopped", &OnBossDeathFX::OnBossDeathFXStopped)
        .Operation("OnBossDeath", &OnBossDeathFX::OnBossDeath)
        .Operation("StopFX", &OnBossDeathFX::StopFX);
}

void OnBossDeathFX::OnDestroy() {
    _pendingConfetti.Kill();
}

void OnBossDeathFX::OnBossDeath() {
    if (GameObject* camera = BossDeathCamera.Get()) {
        camera->GetTransform().SetPosition(GetTransform().Position() + CameraOffsetFromPlayer);
        camera->SetActive(true);
    }
    // A second call within the delay restarts the wait instead of leaving two spawns pending.
    _pendingConfetti.Kill();
    // The callback runs later, when this component may be gone, so it holds a Ref and checks it
    // rather than capturing this.
    const Ref<OnBossDeathFX> self = Handle<OnBossDeathFX>();
    _pendingConfetti = GetWorld().Tweens().DelayedCall(
        CONFETTI_DELAY,
        [self] {
            if (OnBossDeathFX* effects = self.Get()) effects->SpawnConfetti();
        },
        TweenClock::Real);
    OnBossDeathFXStarted.Invoke();
}

void OnBossDeathFX::SpawnConfetti() {
    if (Confetti == nullptr) return;
    // The spawn point does not follow this object: x and y are 0, and only z can be set.
    _confetti = GetWorld().Pool().Spawn(*Confetti, {0.0f, 0.0f, ParticleFxZOffset}, Quaternion::Identity());
}

// A stop before the confetti came cancels it, so none is left in the air with nobody to take it back.
void OnBossDeathFX::StopFX() {
    _pendingConfetti.Kill();
    if (GameObject* confetti = _confetti.Get()) GetWorld().Pool().Return(*confetti);
    // With the reference cleared, a second StopFX cannot return an instance the pool may have lent
    // out again.
    _confetti = {};
    if (GameObject* camera = BossDeathCamera.Get()) camera->SetActive(false);
    OnBossDeathFXStopped.Invoke();
}

}  // namespace halvorn
