/*
 * Animates an object's local scale between a zero scale and a grown one. OnCreate works out both
 * and has to run before OnEnable, which snaps to the zero scale and tweens up from it.
 * ShrinkAnimation tweens back down and then switches the object off. Grow, ShrinkAnimation and
 * OnDisable each begin by killing the transform's tweens, so a new animation replaces the old one
 * instead of competing with it.
 */
#include "game/presentation/effects/ScaleFromZero.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void ScaleFromZero::Reflect(TypeBuilder<ScaleFromZero>& builder) {
    builder.Field("OnGrowComplete", &ScaleFromZero::OnGrowComplete)
        .Field("AnimateOnAwake", &ScaleFromZero::AnimateOnAwake)
        .Field("InheritGrownScale", &ScaleFromZero::InheritGrownScale)
        .Field("GrownScale", &ScaleFromZero::GrownScale)
        .Field("X", &ScaleFromZero::X)
        .Field("Y", &ScaleFromZero::Y)
        .Field("Z", &ScaleFromZero::Z)
        .Field("DurationInSec", &ScaleFromZero::DurationInSec)
        .Field("RandomDelay", &ScaleFromZero::RandomDelay)
        .Field("Delay", &ScaleFromZero::Delay)
        .Field("MinDelay", &ScaleFromZero::MinDelay)
        .Field("MaxDelay", &ScaleFromZero::MaxDelay)
        .Field("EaseType", &ScaleFromZero::EaseType)
        .Field("Overshoot", &ScaleFromZero::Overshoot)
        .Operation("ShrinkAnimation", &ScaleFromZero::ShrinkAnimation);
}

void ScaleFromZero::OnCreate() {
    // The object's own scale has to be read before it is zeroed below, or the grown scale would be
    // lost.
    _originalScale = InheritGrownScale ? GetTransform().LocalScale() : GrownScale;
    // An axis that is not chosen keeps its grown value: with only Y set and a grown scale of {2,
    // 3, 2}, the zero scale is {2, 0, 2}.
    _zeroScale = {X ? 0.0f : _originalScale.x, Y ? 0.0f : _originalScale.y, Z ? 0.0f : _originalScale.z};
    if (AnimateOnAwake) GetTransform().SetLocalScale(_zeroScale);
}

void ScaleFromZero::OnEnable() {
    // A random delay is drawn afresh at each enable, so copies switched on together can pop in at
    // different moments.
    const float delay = RandomDelay ? GetWorld().GetRandom().Range(MinDelay, MaxDelay) : Delay;
    // Without AnimateOnAwake the first time never passes, so an enable never grows it.
    if (!_isFirstTime || AnimateOnAwake) {
        GetTransform().SetLocalScale(_zeroScale);
        Grow(delay);
        _isFirstTime = false;
    }
}

void ScaleFromZero::OnDisable() {
    // The kill comes first, as a tween still running could overwrite the scale set on the next
    // line.
    GetWorld().Tweens().KillTweensOf(&GetTransform());
    GetTransform().SetLocalScale(_zeroScale);
}

void ScaleFromZero::Grow(float delay) {
    TweenManager& tweens = GetWorld().Tweens();
    tweens.KillTweensOf(&GetTransform());
    const Ref<ScaleFromZero> self = Handle<ScaleFromZero>();
    NodeTweens::Scale(tweens, GetTransform(), _originalScale, DurationInSec)
        .SetEase(EaseType, Overshoot)
        .SetDelay(delay)
        .OnComplete([self] {
            if (ScaleFromZero* grown = self.Get()) grown->OnGrowComplete.Invoke();
        });
}

void ScaleFromZero::ShrinkAnimation() {
    TweenManager& tweens = GetWorld().Tweens();
    tweens.KillTweensOf(&GetTransform());
    const Ref<GameObject> object = GetGameObject().Handle();
    // EaseType applies to growing only; shrinking uses InBack, while Overshoot and DurationInSec
    // serve both.
    NodeTweens::Scale(tweens, GetTransform(), _zeroScale, DurationInSec)
        .SetEase(Ease::InBack, Overshoot)
        .OnComplete([object] {
            if (GameObject* shrunk = object.Get()) shrunk->SetActive(false);
        });
}

}  // namespace halvorn
