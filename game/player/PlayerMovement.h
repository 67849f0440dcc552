#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveListed.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class Float01Ref;
class FloatRef;
class OnScreenJoystick;
class Rigidbody;
class UpgradableSo;

// Drives the player's body from the joystick: the speed once per frame, the velocity once per physics
// step (so the velocity uses the speed of the last frame). The body moves by velocity, so walls stop it,
// and only the horizontal velocity is written, so gravity keeps acting. Speeds are in world units per
// second.
//
// The speed is all or nothing: a push of at least DEAD_ZONE moves at MaxSpeed whatever its length, a
// lighter one gives no speed even though it already counts as moving (MOVING_THRESHOLD) and turns the
// player.
class PlayerMovement : public Component, public LiveListed<PlayerMovement> {
public:
    static constexpr float DEAD_ZONE = 0.1f;
    static constexpr float MOVING_THRESHOLD = 0.05f;

    UpgradableSo* MoveSpeedUpg = nullptr;
    FloatRef* CurrentMoveSpeed = nullptr;
    Float01Ref* NormalizedMoveSpeed = nullptr;
    std::string JoystickName;
    // Without it the player counts as alive.
    BoolRef* IsPlayerAlive = nullptr;

    static void Reflect(TypeBuilder<PlayerMovement>& builder);

    // Switching off stops the body at once (all three axes); switching on resumes at the next step.
    void SetMovementActive(bool active);

    // The joystick push on the ground plane (horizontal axis to world X, vertical to world Z), of length
    // 1, whatever the camera does; zero when the stick is (nearly) at rest.
    Vector3 MoveDirection() const;
    // The remote speed multiplier times the move-speed upgrade's current value; 0 without an upgrade.
    float MaxSpeed() const;
    bool IsMoving() const;
    OnScreenJoystick* Joystick() const { return _joystick.Get(); }
    bool IsMovementActive() const { return _isActive; }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    bool CanMove() const;
    Vector2 JoystickAxes() const;

    Ref<OnScreenJoystick> _joystick;
    Ref<Rigidbody> _body;
    float _currentMoveSpeed = 0.0f;
    bool _isActive = false;
};

}  // namespace halvorn
