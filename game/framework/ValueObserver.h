#pragma once

#include <cstdint>

#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"
#include "game/framework/ValueComparison.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class RefValue;

// Fires a response list when a reference value is written, optionally only when a comparison holds.
// By default it stays deaf until the end of its first frame: scene set-up writes many values, and
// those writes are not events anyone should answer.
class ValueObserver : public Component {
public:
    RefValue* Reference = nullptr;
    bool WaitUntilStart = true;
    bool HasCondition = false;
    NumberValueComparisonRule ResponseIfNumberComparison = NumberValueComparisonRule::LessThan;
    BoolValueComparisonRule CompareToValueBool = BoolValueComparisonRule::True;
    float CompareToValueFloat = 0.0f;
    float CompareToValueFloat01 = 0.0f;
    int32_t CompareToValueInt = 0;
    ResponseList OnReferenceChanged;

    static void Reflect(TypeBuilder<ValueObserver>& builder);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ResponseToValueChange();
    Routine ActivateAtEndOfFrame();
    void Arm();

    bool _isActive = false;
    bool _arming = false;
    bool _armingCut = false;
    RefValue* _subscribedTo = nullptr;
};

}  // namespace halvorn
