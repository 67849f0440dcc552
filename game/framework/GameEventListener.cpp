#include "game/framework/GameEventListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/framework/DelayedResponse.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/FloatRef.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

void GameEventListener::OnEnable() {
    if (Event == nullptr) {
        EditorDebug::LogWarning("GameEventListener has no Event to answer", &GetGameObject());
        return;
    }
    Event->RegisterListener(this);
    _registeredWith = Event;
}

void GameEventListener::OnDisable() {
    if (_registeredWith == nullptr) return;
    _registeredWith->UnregisterListener(this);
    _registeredWith = nullptr;
}

void GameEventListener::OnEventRaised() {
    GiveResponse();
}

void GameEventListener::GiveResponse() {
    if (HasCondition && ValueComparison::IsComparable(Reference) &&
        !ValueComparison::GetComparisonResult(Reference, ResponseIfNumberComparison, CompareToValueBool,
                                              CompareToValueFloat, CompareToValueFloat01,
                                              CompareToValueInt)) {
        return;
    }
    if (!UseDelay) {
        Response.Invoke();
        return;
    }
    float delay = FloatDelay;
    if (DelayType == FloatOrFloatRef::RefValue) {
        if (RefDelay == nullptr) {
            EditorDebug::LogWarning("GameEventListener takes its delay from a RefDelay that is not set",
                                    &GetGameObject());
            return;
        }
        delay = RefDelay->Value();
    }
    // The condition is not tested again when the delay ends, and a disable meanwhile does not cancel
    // the firing; it never touches this listener, which may be gone by then.
    FireResponseListAfter(GetWorld(), delay, Response);
}

void GameEventListener::Reflect(TypeBuilder<GameEventListener>& builder) {
    builder.Field("Event", &GameEventListener::Event)
        .Field("UseDelay", &GameEventListener::UseDelay)
        .Field("DelayType", &GameEventListener::DelayType)
        .Field("FloatDelay", &GameEventListener::FloatDelay)
        .Field("RefDelay", &GameEventListener::RefDelay)
        .Field("HasCondition", &GameEventListener::HasCondition)
        .Field("Reference", &GameEventListener::Reference)
        .Field("ResponseIfNumberComparison", &GameEventListener::ResponseIfNumberComparison)
        .Field("CompareToValueBool", &GameEventListener::CompareToValueBool)
        .Field("CompareToValueFloat", &GameEventListener::CompareToValueFloat)
        .Field("CompareToValueFloat01", &GameEventListener::CompareToValueFloat01)
        .Field("CompareToValueInt", &GameEventListener::CompareToValueInt)
        .Field("Response", &GameEventListener::Response)
        .Operation("OnEventRaised", &GameEventListener::OnEventRaised);
}

}  // namespace halvorn
