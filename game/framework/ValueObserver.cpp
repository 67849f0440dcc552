/*
 * Relays writes of a reference value to a response list. Enabling subscribes ResponseToValueChange
 * and disabling removes it, while _isActive decides whether a notification is answered. That flag
 * is set at creation, or by a routine that OnStart begins and that waits for the end of the frame.
 * _arming and _armingCut carry an interrupted routine over to the next enable.
 */
#include "game/framework/ValueObserver.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/RefValue.h"

namespace halvorn {

void ValueObserver::OnCreate() {
    if (!WaitUntilStart) _isActive = true;
}

void ValueObserver::OnEnable() {
    if (Reference == nullptr) {
        EditorDebug::LogWarning("ValueObserver has no Reference to watch", &GetGameObject());
    } else {
        Reference->OnValueChanged.Subscribe(this, &ValueObserver::ResponseToValueChange);
        // Remembered separately because Reference is a public field: OnDisable must leave the
        // value that was subscribed to, even if Reference points elsewhere by then.
        _subscribedTo = Reference;
    }
    if (_armingCut) {
        _armingCut = false;
        Arm();
    }
}

void ValueObserver::OnStart() {
    if (WaitUntilStart && !_isActive) Arm();
}

void ValueObserver::OnDisable() {
    // The asset outlives this scene: leaving the subscription behind would call into a dead component.
    if (_subscribedTo != nullptr) {
        _subscribedTo->OnValueChanged.Unsubscribe(this, &ValueObserver::ResponseToValueChange);
        _subscribedTo = nullptr;
    }
    // Deactivating the object stops its routines. Without re-arming on the next enable, an observer
    // switched off during its first frame would stay deaf for the rest of its life.
    if (_arming && !GetGameObject().ActiveInHierarchy()) {
        // When the component alone is disabled, the object stays active, so this branch is skipped
        // and the pending routine is left to finish.
        _arming = false;
        _armingCut = true;
    }
}

void ValueObserver::Arm() {
    _arming = true;
    StartRoutine(ActivateAtEndOfFrame());
}

Routine ValueObserver::ActivateAtEndOfFrame() {
    // Writes up to this point are dropped by ResponseToValueChange, not queued.
    co_await EndOfFrame{};
    _arming = false;
    _isActive = true;
}

void ValueObserver::ResponseToValueChange() {
    if (!_isActive) return;
    // A kind that cannot be compared, such as a vector, ignores the condition and responds. With
    // an int, LessThan and CompareToValueInt 10, a write of 7 responds and a write of 12 does not.
    if (HasCondition && ValueComparison::IsComparable(_subscribedTo) &&
        !ValueComparison::GetComparisonResult(_subscribedTo, ResponseIfNumberComparison, CompareToValueBool,
                                              CompareToValueFloat, CompareToValueFloat01,
                                              CompareToValueInt)) {
        return;
    }
    OnReferenceChanged.Invoke();
}

void ValueObserver::Reflect(TypeBuilder<ValueObserver>& builder) {
    builder.Field("Reference", &ValueObserver::Reference)
        .Field("WaitUntilStart", &ValueObserver::WaitUntilStart)
        .Field("HasCondition", &ValueObserver::HasCondition)
        .Field("ResponseIfNumberComparison", &ValueObserver::ResponseIfNumberComparison)
        .Field("CompareToValueBool", &ValueObserver::CompareToValueBool)
        .Field("CompareToValueFloat", &ValueObserver::CompareToValueFloat)
        .Field("CompareToValueFloat01", &ValueObserver::CompareToValueFloat01)
        .Field("CompareToValueInt", &ValueObserver::CompareToValueInt)
        .Field("OnReferenceChanged", &ValueObserver::OnReferenceChanged);
}

}  // namespace halvorn
