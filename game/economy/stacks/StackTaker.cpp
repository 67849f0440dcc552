/*
 * Moves items from a pickup area into the taker's own stack, one per run. Entering an area stores
 * it and starts a run; the end of the run requests one item and starts the next. The chain ends
 * when the own stack is full or not interactable, or when the area is forgotten.
 */
#include "game/economy/stacks/StackTaker.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/economy/stacks/PickupArea.h"
#include "game/economy/stacks/StackArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

void StackTaker::StartTaking() {
    if (_currentArea.Get() == nullptr) return;
    StackArea* own = StackController.Get();
    if (own == nullptr) {
        EditorDebug::LogWarning("StackTaker has no StackController to take into", &GetGameObject());
        return;
    }
    if (own->EmptySpace() > 0 && own->CanInteract()) StartProcessing();
}

void StackTaker::StopTaking() {
    // Cleared before the stop: without a current area neither OnProcessEnd nor StartTaking carries
    // the chain on.
    _currentArea = Ref<PickupArea>();
    ForceStopProcessing();
}

void StackTaker::OnProcessStart(std::function<void()> onPreparationCompleted) {
    onPreparationCompleted();
}

void StackTaker::OnProcessEnd() {
    PickupArea* area = _currentArea.Get();
    StackArea* own = StackController.Get();
    if (area == nullptr || own == nullptr) return;
    if (area->RequestToArea(*own)) OnItemTaken();
    // Also after a refused request, so the taker keeps asking while it has an area and room.
    StartTaking();
}

void StackTaker::OnTriggerEnter(Collider& other) {
    PickupArea* area = other.GetGameObject().GetComponent<PickupArea>();
    if (area == nullptr) return;
    _currentArea = area->Handle<PickupArea>();
    StartTaking();
}

void StackTaker::OnTriggerExit(Collider& other) {
    PickupArea* area = other.GetGameObject().GetComponent<PickupArea>();
    // Entering a second area replaces the first, so leaving the first one afterwards must not stop
    // the taking from the second.
    if (area != nullptr && area == _currentArea.Get()) StopTaking();
}

void StackTaker::OnDisable() {
    StopTaking();
}

void StackTaker::Reflect(TypeBuilder<StackTaker>& builder) {
    builder.Base<ProcessCore>()
        .Field("StackController", &StackTaker::StackController)
        .Operation("StartTaking", &StackTaker::StartTaking)
        .Operation("StopTaking", &StackTaker::StopTaking);
}

}  // namespace halvorn
