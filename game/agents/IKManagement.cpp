/*
 * Pins hands by keeping one blend weight, which a tween moves and each late update passes to the
 * animator. SetIkActive only starts the tween; OnLateUpdate applies whatever weight it has
 * reached, so both hands fade together. The animator is looked up once in OnCreate, and without
 * one the updates do nothing.
 */
#include "game/agents/IKManagement.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void IKManagement::Reflect(TypeBuilder<IKManagement>& builder) {
    builder.Field("HandIK", &IKManagement::HandIK)
        .Field("LeftHand", &IKManagement::LeftHand)
        .Field("RightHand", &IKManagement::RightHand)
        .Field("RightHandIKPosition", &IKManagement::RightHandIKPosition)
        .Field("LeftHandIKPosition", &IKManagement::LeftHandIKPosition)
        .Field("TransitionTime", &IKManagement::TransitionTime)
        .Operation("SetIkActive", &IKManagement::SetIkActive);
}

void IKManagement::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) _animator = animator->Handle<Animator>();
}

void IKManagement::OnLateUpdate() {
    Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    const auto pin = [&](IkHand hand, bool enabled, const Ref<Transform>& target) {
        const Transform* node = target.Get();
        // A hand whose pin is off, or whose target is gone, goes back to its clip rather than holding on
        // to the last place it was pinned to.
        if (!HandIK || !enabled || node == nullptr) {
            animator->SetIkWeight(hand, 0.0f);
            return;
        }
        animator->SetIkPosition(hand, node->Position());
        animator->SetIkRotation(hand, node->Rotation());
        animator->SetIkWeight(hand, _currentWeight);
    };
    pin(IkHand::Left, LeftHand, LeftHandIKPosition);
    pin(IkHand::Right, RightHand, RightHandIKPosition);
}

void IKManagement::SetIkActive(bool active) {
    // Two tweens writing the same weight would fight, so the earlier one goes first.
    _weightTween.Kill();
    const Ref<IKManagement> self = Handle<IKManagement>();
    // The blend starts from the present weight, so switching off halfway in, at 0.35, runs from
    // 0.35 to 0 without a jump, though it still takes the full TransitionTime.
    _weightTween = GetWorld()
                       .Tweens()
                       .Value(_currentWeight, active ? ACTIVE_WEIGHT : 0.0f, TransitionTime,
                              [self](float weight) {
                                  // Goes through the handle because the world's tween manager, not
                                  // this component, runs the callback.
                                  if (IKManagement* ik = self.Get()) ik->_currentWeight = weight;
                              })
                       .SetTarget(static_cast<const Component*>(this));
}

void IKManagement::OnDestroy() {
    _weightTween.Kill();
}

}  // namespace halvorn
