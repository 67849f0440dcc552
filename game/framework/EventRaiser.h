#pragma once

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameEvent;

enum class EventType : int32_t {
    WhenEnabled = 0,
    WhenDisabled = 1,
    WhenDestroyed = 2,
    WhenCreated = 3,
    FirstFrame = 4,
    KeyDown = 5,
    MouseDown = 6,
};

// Raises a game event, and optionally fires a response list, at one moment of its own life or on a key
// or pointer press. The game event always goes first, so its listeners have reacted by the time the
// local responses run.
class EventRaiser : public Component {
public:
    bool UseResponseList = false;
    ResponseList UEvent;
    bool HalvornEvent = true;
    GameEvent* GEvent = nullptr;
    EventType Type = EventType::WhenEnabled;
    KeyCode Key = KeyCode::None;
    float Delay = 0.0f;

    static void Reflect(TypeBuilder<EventRaiser>& builder);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Now, or after `Delay` seconds of real time. A pending raise survives disabling and destroying
    // this raiser: the things that happen "a moment after the door closes" must still happen.
    void RaiseEvent();

private:
    void RaiseOnType(EventType moment);
};

}  // namespace halvorn
