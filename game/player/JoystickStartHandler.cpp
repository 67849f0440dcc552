/*
 * Finds the on-screen joystick by name on start, listens for its presses and raises StartEvent on
 * the first one. The subscription outlasts that press, and a flag turns the later ones away.
 */
#include "game/player/JoystickStartHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

void JoystickStartHandler::OnStart() {
    _joystick = OnScreenJoystick::Find(GetWorld(), JoystickName);
    OnScreenJoystick* joystick = _joystick.Get();
    if (joystick == nullptr) {
        EditorDebug::LogWarning("JoystickStartHandler found no joystick named \"" + JoystickName + "\"",
                                &GetGameObject());
        return;
    }
    joystick->OnPointerDown.Subscribe(this, &JoystickStartHandler::OnJoystickPointerDown);
}

void JoystickStartHandler::OnDestroy() {
    // Null if the search in OnStart failed or the joystick went first; there is then nothing to
    // unsubscribe from.
    if (OnScreenJoystick* joystick = _joystick.Get()) {
        joystick->OnPointerDown.Unsubscribe(this, &JoystickStartHandler::OnJoystickPointerDown);
    }
}

void JoystickStartHandler::OnJoystickPointerDown() {
    if (_isStartEventRaised) return;
    // Set before raising, so that a press reported from within Raise cannot start the game twice.
    _isStartEventRaised = true;
    if (StartEvent != nullptr) StartEvent->Raise();
}

void JoystickStartHandler::Reflect(TypeBuilder<JoystickStartHandler>& builder) {
    builder.Field("JoystickName", &JoystickStartHandler::JoystickName)
        .Field("StartEvent", &JoystickStartHandler::StartEvent);
}

}  // namespace halvorn
