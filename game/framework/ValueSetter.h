#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class GameObject;
class RefValue;

enum class SetTime : int32_t {
    WhenCreated = 0,
    WhenEnabled = 1,
    FirstFrame = 2,
};

// Writes a fixed value into a reference value at one moment of its own life, so that a scene can put a
// shared value into a known state (the camera distance of this room, "the player is inside") without
// code. Only the field matching the reference's kind is used.
class ValueSetter : public Component {
public:
    RefValue* Reference = nullptr;
    SetTime SetOn = SetTime::WhenCreated;
    int32_t IntValue = 0;
    float FloatValue = 0.0f;
    float Float01Value = 0.0f;
    bool BoolValue = false;
    Vector3 Vector3Value;
    Vector2 Vector2Value;
    Ref<GameObject> TransformValue;

    static void Reflect(TypeBuilder<ValueSetter>& builder);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    // Also bound to response lists. An upgradable value, or a kind this setter does not know, is left
    // alone and nobody is notified.
    void SetValue();
};

}  // namespace halvorn
