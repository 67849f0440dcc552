#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class Animator;

// Pins a character's hands to target nodes (a carried stack, a turret's grips) on top of its clips.
// Switching it on or off blends the pin in or out over TransitionTime instead of snapping.
class IKManagement : public Component {
public:
    static constexpr float ACTIVE_WEIGHT = 0.7f;

    bool HandIK = false;
    bool LeftHand = false;
    bool RightHand = false;
    Ref<Transform> RightHandIKPosition;
    Ref<Transform> LeftHandIKPosition;
    float TransitionTime = 0.8f;

    static void Reflect(TypeBuilder<IKManagement>& builder);

    void OnCreate() override;
    // After the animator has posed the character this frame.
    void OnLateUpdate() override;
    void OnDestroy() override;

    void SetIkActive(bool active);
    float CurrentWeight() const { return _currentWeight; }

private:
    float _currentWeight = 0.0f;
    TweenHandle _weightTween;
    Ref<Animator> _animator;
};

}  // namespace halvorn
