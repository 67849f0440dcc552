#pragma once

#include <cstdint>

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "game/framework/ValueComparison.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class FloatRef;
class GameEvent;
class RefValue;

enum class FloatOrFloatRef : int32_t {
    Float = 0,
    RefValue = 1,
};

// Answers a game event with a response list, at once or after a real-time delay, optionally only when a
// reference value meets a condition. Only enabled listeners are registered, so only they answer; there
// is no start-up gate.
class GameEventListener : public Component {
public:
    GameEvent* Event = nullptr;
    bool UseDelay = false;
    FloatOrFloatRef DelayType = FloatOrFloatRef::Float;
    float FloatDelay = 0.0f;
    FloatRef* RefDelay = nullptr;
    bool HasCondition = false;
    RefValue* Reference = nullptr;
    NumberValueComparisonRule ResponseIfNumberComparison = NumberValueComparisonRule::LessThan;
    BoolValueComparisonRule CompareToValueBool = BoolValueComparisonRule::True;
    float CompareToValueFloat = 0.0f;
    float CompareToValueFloat01 = 0.0f;
    int32_t CompareToValueInt = 0;
    ResponseList Response;

    static void Reflect(TypeBuilder<GameEventListener>& builder);
    void OnEnable() override;
    void OnDisable() override;

    // Answers as if the event had been raised.
    void OnEventRaised();

private:
    void GiveResponse();

    GameEvent* _registeredWith = nullptr;
};

}  // namespace halvorn
