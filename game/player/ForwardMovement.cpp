/*
 * Drives an object forward at a speed that a tween changes over time. StartMovement, StopMovement
 * and SetSpeedMultiplier give TweenSpeedTo a new target speed, and its tween writes _currentSpeed.
 * OnUpdate turns that speed into a step while _isMoving is set.
 */
#include "game/player/ForwardMovement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace halvorn {

void ForwardMovement::StartMovement() {
    _isMoving = true;
    TweenSpeedTo(MoveSpeed * _currentMultiplier);
}

void ForwardMovement::SetSpeedMultiplier(float multiplier) {
    // Kept for later starts too: with MoveSpeed 10 and a multiplier of 1.5, the target is 15 now
    // and at the next StartMovement.
    _currentMultiplier = multiplier;
    TweenSpeedTo(MoveSpeed * _currentMultiplier);
}

void ForwardMovement::StopMovement() {
    // _isMoving stays set until the tween completes, as OnUpdate would otherwise halt the object
    // at once instead of letting it slow down.
    TweenSpeedTo(0.0f).OnComplete([this] { _isMoving = false; });
}

TweenHandle ForwardMovement::TweenSpeedTo(float speed) {
    // Two live tweens would both write _currentSpeed; the new one starts from the speed reached so
    // far.
    _speedTween.Kill();
    // Targeted at this component, so that the tween dies with it.
    _speedTween = GetWorld()
                      .Tweens()
                      .To([this] { return _currentSpeed; }, [this](float value) { _currentSpeed = value; },
                          speed, SPEED_CHANGE_SECONDS)
                      .SetTarget(static_cast<Component*>(this));
    return _speedTween;
}

void ForwardMovement::OnUpdate() {
    if (!_isMoving) return;
    Transform& node = GetTransform();
    node.SetPosition(node.Position() + node.Forward() * (_currentSpeed * GetWorld().GetTime().DeltaTime()));
}

void ForwardMovement::Reflect(TypeBuilder<ForwardMovement>& builder) {
    builder.Field("MoveSpeed", &ForwardMovement::MoveSpeed)
        .Operation("StartMovement", &ForwardMovement::StartMovement)
        .Operation("StopMovement", &ForwardMovement::StopMovement)
        .Operation("SetSpeedMultiplier", &ForwardMovement::SetSpeedMultiplier);
}

}  // namespace halvorn
