/*
 * Writes the player's rotation on each physics step from one of two sources, and has a separate
 * delayed tween for turning to a set yaw. A current target from WeaponSelectorController comes
 * first and ends the step; the joystick is read only when there is none. _isActive, switched on in
 * OnStart, and IsPlayerAlive gate the stepwise turning, while the tween is not tied to them.
 */
#include "game/player/PlayerRotateController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/World.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"
#include "game/player/IPlayerTargetSource.h"

namespace halvorn {

namespace {

// Compared with a squared length, so it stands for a push of 0.00001.
constexpr float MIN_PUSH_SQUARED = 1e-10f;

// Dropping the height keeps the turn to yaw, so a target standing higher or lower does not tilt
// the player.
Vector3 Flattened(Vector3 point) {
    return {point.x, 0.0f, point.z};
}

}  // namespace

bool PlayerRotateController::IsTrueOrMissing(const BoolRef* flag) {
    return flag == nullptr || flag->Value();
}

void PlayerRotateController::OnStart() {
    _joystick = OnScreenJoystick::Find(GetWorld(), JoystickName);
    if (!_joystick) {
        EditorDebug::LogWarning("PlayerRotateController found no joystick named \"" + JoystickName + "\"",
                                &GetGameObject());
    }
    if (IsPlayerAlive == nullptr || IsPlayerOutsideTheBase == nullptr) {
        EditorDebug::LogWarning(
            "PlayerRotateController misses IsPlayerAlive or IsPlayerOutsideTheBase; a missing one counts as "
            "true",
            &GetGameObject());
    }
    _isActive = true;
}

void PlayerRotateController::OnPhysicsStep() {
    const bool alive = IsTrueOrMissing(IsPlayerAlive);
    if (!_isActive || !alive) return;
    Transform& node = GetTransform();
    const float step = GetWorld().GetTime().FixedDeltaTime();

    const IPlayerTargetSource* source = WeaponSelectorController.Get();
    if (const Transform* target = source != nullptr ? source->CurrentTarget() : nullptr) {
        if (!IsTrueOrMissing(IsPlayerOutsideTheBase)) return;
        const Vector3 direction = (Flattened(target->Position()) - Flattened(node.Position())).Normalized();
        // A target standing on the player gives no direction to face; the player keeps its facing.
        if (direction == Vector3::Zero()) return;
        // Each step covers a fraction of the angle still left: with a step of 0.02 s that is 0.02
        // * 12 = 0.24 of it, so the turn is quick at first and slows as it nears the target.
        node.SetRotation(Quaternion::Slerp(
            node.Rotation(), Quaternion::LookRotation(direction, Vector3::Up()), step * TARGET_TURN_RATE));
        return;
    }

    const OnScreenJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) return;
    const Vector3 push{joystick->Horizontal(), 0.0f, joystick->Vertical()};
    // A stick at rest has no direction to look along, so the player keeps its facing instead of
    // snapping to some default.
    if (push.SqrLength() < MIN_PUSH_SQUARED) return;
    node.SetRotation(Quaternion::Lerp(node.Rotation(), Quaternion::LookRotation(push), step * RotateSpeed));
}

void PlayerRotateController::SetRotationWithY(float yDegrees) {
    // Without this an older turn would still start after its delay and compete with the new one
    // for the same rotation.
    _setYTween.Kill();
    _setYTween = NodeTweens::Rotate(GetWorld().Tweens(), GetTransform(), {0.0f, yDegrees, 0.0f},
                                    TURN_DURATION, RotateMode::Fast)
                     .SetDelay(TURN_DELAY);
}

void PlayerRotateController::CancelRotationSetWithY() {
    _setYTween.Kill();
}

void PlayerRotateController::Reflect(TypeBuilder<PlayerRotateController>& builder) {
    builder.Field("RotateSpeed", &PlayerRotateController::RotateSpeed)
        .Field("JoystickName", &PlayerRotateController::JoystickName)
        .Field("IsPlayerAlive", &PlayerRotateController::IsPlayerAlive)
        .Field("IsPlayerOutsideTheBase", &PlayerRotateController::IsPlayerOutsideTheBase)
        .Field("WeaponSelectorController", &PlayerRotateController::WeaponSelectorController)
        .Operation("SetRotationActive", &PlayerRotateController::SetRotationActive)
        .Operation("SetRotationWithY", &PlayerRotateController::SetRotationWithY)
        .Operation("CancelRotationSetWithY", &PlayerRotateController::CancelRotationSetWithY);
}

}  // namespace halvorn
