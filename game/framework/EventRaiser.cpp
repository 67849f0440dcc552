#include "game/framework/EventRaiser.h"

#include <memory>
#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/GameEvent.h"

namespace halvorn {

namespace {

// What a raise does, decided when it is asked for. A delayed raise keeps this instead of the raiser,
// so it stays valid whatever happens to the raiser meanwhile; game events are assets and live for the
// whole run.
struct PendingRaise {
    GameEvent* Event = nullptr;
    std::optional<ResponseList> Responses;

    void Run() const {
        if (Event != nullptr) Event->Raise();
        if (Responses) Responses->Invoke();
    }
};

}  // namespace

void EventRaiser::OnCreate() {
    RaiseOnType(EventType::WhenCreated);
}

void EventRaiser::OnEnable() {
    RaiseOnType(EventType::WhenEnabled);
}

void EventRaiser::OnStart() {
    RaiseOnType(EventType::FirstFrame);
}

void EventRaiser::OnDisable() {
    RaiseOnType(EventType::WhenDisabled);
}

void EventRaiser::OnDestroy() {
    RaiseOnType(EventType::WhenDestroyed);
}

void EventRaiser::OnUpdate() {
    if (Type == EventType::KeyDown) {
        if (GetWorld().GetInput().GetKeyDown(Key)) RaiseEvent();
    } else if (Type == EventType::MouseDown) {
        if (GetWorld().GetInput().GetPointerButtonDown(0)) RaiseEvent();
    }
}

void EventRaiser::RaiseOnType(EventType moment) {
    if (Type == moment) RaiseEvent();
}

void EventRaiser::RaiseEvent() {
    auto raise = std::make_shared<PendingRaise>();
    if (HalvornEvent) {
        if (GEvent != nullptr) {
            raise->Event = GEvent;
        } else {
            EditorDebug::LogWarning("EventRaiser should raise a game event but has no GEvent",
                                    &GetGameObject());
        }
    }
    if (UseResponseList && !UEvent.Empty()) raise->Responses = UEvent;

    if (Delay > 0.0f) {
        GetWorld().Tweens().DelayedCall(
            Delay, [raise] { raise->Run(); }, TweenClock::Real);
        return;
    }
    raise->Run();
}

void EventRaiser::Reflect(TypeBuilder<EventRaiser>& builder) {
    builder.Field("UseResponseList", &EventRaiser::UseResponseList)
        .Field("UEvent", &EventRaiser::UEvent)
        .Field("HalvornEvent", &EventRaiser::HalvornEvent)
        .Field("GEvent", &EventRaiser::GEvent)
        .Field("Type", &EventRaiser::Type)
        .Field("Key", &EventRaiser::Key)
        .Field("Delay", &EventRaiser::Delay)
        .Operation("RaiseEvent", &EventRaiser::RaiseEvent);
}

}  // namespace halvorn
