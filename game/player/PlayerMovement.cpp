/*
 * Turns the joystick push into a velocity for the player's Rigidbody. OnEnable finds the body;
 * OnStart finds the joystick and switches movement on. OnUpdate then picks the speed, keeps it in
 * _currentMoveSpeed and publishes it to the shared refs, and OnPhysicsStep multiplies it by the
 * push direction. Both return early while CanMove is false.
 */
#include "game/player/PlayerMovement.h"

#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/economy/UpgradableSo.h"
#include "game/framework/BoolRef.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void PlayerMovement::OnEnable() {
    Rigidbody* body = GetComponent<Rigidbody>();
    _body = body != nullptr ? body->Handle<Rigidbody>() : Ref<Rigidbody>();
    if (body == nullptr) EditorDebug::LogWarning("PlayerMovement has no Rigidbody to move", &GetGameObject());
}

void PlayerMovement::OnStart() {
    _joystick = OnScreenJoystick::Find(GetWorld(), JoystickName);
    if (!_joystick) {
        EditorDebug::LogWarning("PlayerMovement found no joystick named \"" + JoystickName + "\"",
                                &GetGameObject());
    }
    if (MoveSpeedUpg == nullptr) {
        EditorDebug::LogWarning("PlayerMovement has no MoveSpeedUpg; the player cannot move",
                                &GetGameObject());
    }
    if (IsPlayerAlive == nullptr) {
        EditorDebug::LogWarning("PlayerMovement has no IsPlayerAlive; the player counts as alive",
                                &GetGameObject());
    }
    // Set whatever the checks above found: a missing joystick reads as no push and a missing
    // upgrade as speed 0, so the per-frame code copes with either.
    _isActive = true;
}

void PlayerMovement::SetMovementActive(bool active) {
    _isActive = active;
    if (active) return;
    // OnPhysicsStep stops writing the velocity once _isActive is false, so without this the body
    // would keep its last one.
    if (Rigidbody* body = _body.Get()) body->SetVelocity(Vector3::Zero());
}

bool PlayerMovement::CanMove() const {
    return _isActive && (IsPlayerAlive == nullptr || IsPlayerAlive->Value());
}

Vector2 PlayerMovement::JoystickAxes() const {
    const OnScreenJoystick* joystick = _joystick.Get();
    return joystick != nullptr ? joystick->Axes() : Vector2::Zero();
}

Vector3 PlayerMovement::MoveDirection() const {
    const Vector2 axes = JoystickAxes();
    // Normalizing drops the length of the push, so a half push and a full one give the same
    // direction: axes (0.3, 0.4) become (0.6, 0, 0.8).
    return Vector3{axes.x, 0.0f, axes.y}.Normalized();
}

float PlayerMovement::MaxSpeed() const {
    if (MoveSpeedUpg == nullptr) return 0.0f;
    // Worked out afresh on each call, so a new upgrade value counts from the next OnUpdate.
    return RemoteManager::Of(GetWorld()).PlayerMovementSpeedMultiplier *
           static_cast<float>(MoveSpeedUpg->CurrentValue());
}

bool PlayerMovement::IsMoving() const {
    return JoystickAxes().Length() >= MOVING_THRESHOLD;
}

void PlayerMovement::OnUpdate() {
    if (!CanMove()) return;
    const float maxSpeed = MaxSpeed();
    // A push of 0.07 passes IsMoving but gives speed 0 here; one of 0.1 already gives the full
    // maxSpeed.
    _currentMoveSpeed = JoystickAxes().Length() >= DEAD_ZONE ? maxSpeed : 0.0f;
    if (CurrentMoveSpeed != nullptr) CurrentMoveSpeed->SetValue(_currentMoveSpeed);
    // A speed of 0 (a remote multiplier or an upgrade value of 0) would make this 0 / 0, and a NaN here
    // reaches the footsteps and the animation.
    if (NormalizedMoveSpeed != nullptr) {
        NormalizedMoveSpeed->SetValue(maxSpeed > 0.0f ? _currentMoveSpeed / maxSpeed : 0.0f);
    }
}

void PlayerMovement::OnPhysicsStep() {
    if (!CanMove()) return;
    Rigidbody* body = _body.Get();
    if (body == nullptr) return;
    const Vector3 direction = MoveDirection();
    const Vector3 velocity = body->Velocity();
    // With the speed at 0 this writes zero to x and z, so the body halts instead of sliding on. At
    // speed 5 the direction (0.6, 0, 0.8) gives 3 and 4, while the y just read goes back
    // unchanged.
    body->SetVelocity({direction.x * _currentMoveSpeed, velocity.y, direction.z * _currentMoveSpeed});
}

void PlayerMovement::Reflect(TypeBuilder<PlayerMovement>& builder) {
    builder.Field("MoveSpeedUpg", &PlayerMovement::MoveSpeedUpg)
        .Field("CurrentMoveSpeed", &PlayerMovement::CurrentMoveSpeed)
        .Field("NormalizedMoveSpeed", &PlayerMovement::NormalizedMoveSpeed)
        .Field("JoystickName", &PlayerMovement::JoystickName)
        .Field("IsPlayerAlive", &PlayerMovement::IsPlayerAlive)
        .Operation("SetMovementActive", &PlayerMovement::SetMovementActive);
}

}  // namespace halvorn
