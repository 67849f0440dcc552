/*
 * Runs a chain of scale tweens with no end of its own: Initialize records the rest scale and
 * starts Cycle, which shrinks the object, grows it, and calls itself again from the last
 * completion callback. Each cycle draws new random depths and one duration that both of its swings
 * share. OnDisable stops the chain by killing the transform's tweens.
 */
#include "game/presentation/effects/SineWaveScale.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void SineWaveScale::Reflect(TypeBuilder<SineWaveScale>& builder) {
    builder.Field("InitializeOnAwake", &SineWaveScale::InitializeOnAwake)
        .Field("ScaleTime", &SineWaveScale::ScaleTime)
        .Field("RandomSpeedFactor", &SineWaveScale::RandomSpeedFactor)
        .Field("ScaleFactor", &SineWaveScale::ScaleFactor)
        .Field("RandomScaleFactor", &SineWaveScale::RandomScaleFactor)
        .Operation("Initialize", &SineWaveScale::Initialize);
}

void SineWaveScale::OnCreate() {
    if (InitializeOnAwake) Initialize();
}

void SineWaveScale::OnDisable() {
    GetWorld().Tweens().KillTweensOf(&GetTransform());
}

void SineWaveScale::Initialize() {
    const Vector3 scale = GetTransform().LocalScale();
    // The swings multiply the rest scale, so a zero one would never show any movement; full size
    // takes its place.
    _initialScale = scale == Vector3::Zero() ? Vector3::One() : scale;
    _wasLastMoveGrow = GetWorld().GetRandom().CoinToss();
    // Ends a chain that is already running, so a repeat call does not leave two of them scaling
    // the same transform.
    GetWorld().Tweens().KillTweensOf(&GetTransform());
    Cycle();
}

void SineWaveScale::Cycle() {
    Random& random = GetWorld().GetRandom();
    const float r1 = random.Range(0.0f, RandomScaleFactor);
    const float r2 = random.Range(0.0f, RandomScaleFactor);
    // With ScaleTime 1 and RandomSpeedFactor 0.2 a swing lasts between 0.8 and 1.2 seconds.
    _randDuration = ScaleTime * (1.0f + random.Range(-RandomSpeedFactor, RandomSpeedFactor));
    TweenManager& tweens = GetWorld().Tweens();
    Transform& node = GetTransform();
    const Ref<SineWaveScale> self = Handle<SineWaveScale>();
    // With ScaleFactor 0.1 and both draws at 0.05, the object shrinks to 0.85 and grows to 1.15 of
    // the rest scale.
    const Vector3 grown = _initialScale * (1.0f + (ScaleFactor + r2));
    const float duration = _randDuration;
    NodeTweens::Scale(tweens, node, _initialScale * (1.0f - (ScaleFactor + r1)), duration)
        .SetEase(Ease::InOutSine)
        .OnComplete([self, grown, duration] {
            // The component may be gone by the time a swing ends, so each callback resolves the
            // handle before going on.
            SineWaveScale* wave = self.Get();
            if (wave == nullptr) return;
            NodeTweens::Scale(wave->GetWorld().Tweens(), wave->GetTransform(), grown, duration)
                .SetEase(Ease::InOutSine)
                .OnComplete([self] {
                    SineWaveScale* next = self.Get();
                    if (next == nullptr) return;
                    next->_wasLastMoveGrow = !next->_wasLastMoveGrow;
                    next->Cycle();
                });
        });
}

}  // namespace halvorn
