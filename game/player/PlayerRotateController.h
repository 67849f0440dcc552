#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class IPlayerTargetSource;
class OnScreenJoystick;

// Turns the player each physics step: towards the active weapon's target while there is one, otherwise
// in the direction of the joystick push. The facing is this controller's alone, so the player's body
// freezes its rotation on all three axes: left free about Y, the body would be spun by every wall the
// player slides along, and the facing would lag behind the push.
//
// While a target exists the joystick never turns the player; if the player is inside the base then
// (IsPlayerOutsideTheBase false) it does not turn at all and keeps its facing until the target is gone.
// Turning towards a target always uses TARGET_TURN_RATE; RotateSpeed only sets how fast the joystick
// turns it.
class PlayerRotateController : public Component {
public:
    static constexpr float TARGET_TURN_RATE = 12.0f;
    static constexpr float TURN_DELAY = 1.0f;
    static constexpr float TURN_DURATION = 0.5f;

    float RotateSpeed = 12.0f;
    std::string JoystickName;
    // Without them the player counts as alive and outside the base.
    BoolRef* IsPlayerAlive = nullptr;
    BoolRef* IsPlayerOutsideTheBase = nullptr;
    Ref<IPlayerTargetSource> WeaponSelectorController;

    static void Reflect(TypeBuilder<PlayerRotateController>& builder);

    void SetRotationActive(bool active) { _isActive = active; }
    bool IsRotationActive() const { return _isActive; }
    // After TURN_DELAY seconds, turns within TURN_DURATION seconds the shortest way to yaw `yDegrees`
    // (pitch and roll 0). A second call replaces a turn still pending or running.
    void SetRotationWithY(float yDegrees);
    // Stops that turn where it is.
    void CancelRotationSetWithY();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    static bool IsTrueOrMissing(const BoolRef* flag);

    Ref<OnScreenJoystick> _joystick;
    TweenHandle _setYTween;
    bool _isActive = false;
};

}  // namespace halvorn
