#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Moves its object along its forward axis, easing into and out of motion: starting, stopping and every
// change of the speed multiplier take SPEED_CHANGE_SECONDS, a new change replacing one still under way.
// Speeds in world units per second.
class ForwardMovement : public Component {
public:
    static constexpr float SPEED_CHANGE_SECONDS = 0.5f;

    float MoveSpeed = 10.0f;

    static void Reflect(TypeBuilder<ForwardMovement>& builder);

    void StartMovement();
    // Stops moving once the speed has come down to 0.
    void StopMovement();
    void SetSpeedMultiplier(float multiplier);

    bool IsMoving() const { return _isMoving; }
    float CurrentSpeed() const { return _currentSpeed; }

    void OnUpdate() override;

private:
    TweenHandle TweenSpeedTo(float speed);

    TweenHandle _speedTween;
    float _currentMultiplier = 1.0f;
    float _currentSpeed = 0.0f;
    bool _isMoving = false;
};

}  // namespace halvorn
