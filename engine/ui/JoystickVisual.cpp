/*
 * Exposes the stick's look to reflection and finds the joystick to show, keeping a handle so that
 * the search is not repeated while it holds.
 */
#include "engine/ui/JoystickVisual.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/OnScreenJoystick.h"

namespace halvorn {

void JoystickVisual::Reflect(TypeBuilder<JoystickVisual>& builder) {
    builder.Field("JoystickName", &JoystickVisual::JoystickName)
        .Field("BaseSprite", &JoystickVisual::BaseSprite)
        .Field("KnobSprite", &JoystickVisual::KnobSprite)
        .Field("BaseColor", &JoystickVisual::BaseColor)
        .Field("KnobColor", &JoystickVisual::KnobColor)
        .Field("KnobScale", &JoystickVisual::KnobScale)
        .Field("ShowWhenIdle", &JoystickVisual::ShowWhenIdle);
}

OnScreenJoystick* JoystickVisual::Joystick() {
    // A search that matches nothing leaves the handle empty, so it runs again on the next call.
    if (!_joystick) _joystick = OnScreenJoystick::Find(GetWorld(), JoystickName);
    return _joystick.Get();
}

}  // namespace halvorn
