#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class OnScreenJoystick;

// The look of the floating joystick: its base where the drag began and its knob where the thumb is,
// sized by the joystick's own radius. It follows the joystick of that name wherever it lives (the
// player rig), so the HUD need not hold it.
class JoystickVisual : public Component {
public:
    std::string JoystickName = "Joystick";
    std::string BaseSprite = "JoystickBase";
    std::string KnobSprite = "JoystickKnob";
    Color BaseColor{1.0f, 1.0f, 1.0f, 0.6f};
    Color KnobColor{1.0f, 1.0f, 1.0f, 0.9f};
    // The knob's diameter as a share of the base's.
    float KnobScale = 0.45f;
    // Whether it shows (at its last place) while no drag runs.
    bool ShowWhenIdle = false;

    static void Reflect(TypeBuilder<JoystickVisual>& builder);

    // The joystick it shows, found by name the first time and again once that one is gone.
    OnScreenJoystick* Joystick();

private:
    Ref<OnScreenJoystick> _joystick;
};

}  // namespace halvorn
