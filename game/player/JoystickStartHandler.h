#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;
class OnScreenJoystick;

// Raises StartEvent at the first press on the joystick, once in the life of this component: the game
// waits for the player's first touch before it gets going. It listens from its first frame until it is
// destroyed, also while disabled.
class JoystickStartHandler : public Component {
public:
    std::string JoystickName;
    GameEvent* StartEvent = nullptr;

    static void Reflect(TypeBuilder<JoystickStartHandler>& builder);

    bool IsStartEventRaised() const { return _isStartEventRaised; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnJoystickPointerDown();

    Ref<OnScreenJoystick> _joystick;
    bool _isStartEventRaised = false;
};

}  // namespace halvorn
