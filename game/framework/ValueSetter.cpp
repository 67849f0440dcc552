/*
 * Writes one of several preset values into a reference value. OnCreate, OnEnable and OnStart each
 * compare SetOn with their own moment, so at most one of them calls SetValue for a given setting.
 * SetValue tests the reference's kind by dynamic_cast and passes the matching field to that kind's
 * own setter.
 */
#include "game/framework/ValueSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/BoolRef.h"
#include "game/framework/Float01Ref.h"
#include "game/framework/FloatRef.h"
#include "game/framework/IntRef.h"
#include "game/framework/TransformRef.h"
#include "game/framework/Vector2Ref.h"
#include "game/framework/Vector3Ref.h"

namespace halvorn {

void ValueSetter::OnCreate() {
    if (SetOn == SetTime::WhenCreated) SetValue();
}

void ValueSetter::OnEnable() {
    // Runs at every enable, so switching the component off and on writes the preset over whatever
    // the reference holds by then.
    if (SetOn == SetTime::WhenEnabled) SetValue();
}

void ValueSetter::OnStart() {
    if (SetOn == SetTime::FirstFrame) SetValue();
}

void ValueSetter::SetValue() {
    // A missing reference is passed over silently, where ValueObserver logs a warning.
    if (Reference == nullptr) return;
    if (auto* intRef = dynamic_cast<IntRef*>(Reference)) {
        intRef->SetValue(IntValue);
    } else if (auto* floatRef = dynamic_cast<FloatRef*>(Reference)) {
        floatRef->SetValue(FloatValue);
    } else if (auto* float01Ref = dynamic_cast<Float01Ref*>(Reference)) {
        float01Ref->SetValue(Float01Value);
    } else if (auto* boolRef = dynamic_cast<BoolRef*>(Reference)) {
        boolRef->SetValue(BoolValue);
    } else if (auto* vector2Ref = dynamic_cast<Vector2Ref*>(Reference)) {
        vector2Ref->SetValue(Vector2Value);
    } else if (auto* vector3Ref = dynamic_cast<Vector3Ref*>(Reference)) {
        vector3Ref->SetValue(Vector3Value);
    } else if (auto* transformRef = dynamic_cast<TransformRef*>(Reference)) {
        // The field holds a GameObject but the reference takes a Transform; an empty field writes
        // null in place of the old node.
        GameObject* node = TransformValue.Get();
        transformRef->SetValue(node ? &node->GetTransform() : nullptr);
    }
}

void ValueSetter::Reflect(TypeBuilder<ValueSetter>& builder) {
    builder.Field("Reference", &ValueSetter::Reference)
        .Field("SetOn", &ValueSetter::SetOn)
        .Field("IntValue", &ValueSetter::IntValue)
        .Field("FloatValue", &ValueSetter::FloatValue)
        .Field("Float01Value", &ValueSetter::Float01Value)
        .Field("BoolValue", &ValueSetter::BoolValue)
        .Field("Vector3Value", &ValueSetter::Vector3Value)
        .Field("Vector2Value", &ValueSetter::Vector2Value)
        .Field("TransformValue", &ValueSetter::TransformValue)
        .Operation("SetValue", &ValueSetter::SetValue);
}

}  // namespace halvorn
