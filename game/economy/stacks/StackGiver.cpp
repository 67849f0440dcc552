#include "game/economy/stacks/StackGiver.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/stacks/DeliveryArea.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

// Whether the area would take an item now. Checked before an item leaves the giver's stack, so that an
// item is never let go without a slot to fly to.
bool HasRoomFor(const StackArea& area) {
    return area.CanInteract() && area.FirstEmptyPoint() != nullptr;
}

}  // namespace

void StackGiver::StartGiving() {
    DeliveryArea* area = _currentArea.Get();
    if (area == nullptr || IsWorking()) return;
    StackArea* own = StackController.Get();
    if (own == nullptr) {
        EditorDebug::LogWarning("StackGiver has no StackController to give from", &GetGameObject());
        return;
    }
    if (area->EmptySpace() > 0 && own->CanInteract()) {
        StartProcessing();
    } else {
        RetryLater();
    }
}

void StackGiver::StopGiving() {
    _currentArea = Ref<DeliveryArea>();
    _retry.Kill();
    ForceStopProcessing();
}

void StackGiver::RetryLater() {
    _retry.Kill();
    Ref<StackGiver> self = Handle<StackGiver>();
    _retry = GetWorld().Tweens().DelayedCall(RETRY_INTERVAL, [self] {
        if (StackGiver* giver = self.Get()) giver->StartGiving();
    });
}

void StackGiver::OnProcessStart(std::function<void()> onPreparationCompleted) {
    onPreparationCompleted();
}

void StackGiver::OnProcessEnd() {
    DeliveryArea* area = _currentArea.Get();
    StackArea* own = StackController.Get();
    if (area == nullptr || own == nullptr) return;
    // Another giver may have filled the area during the run.
    if (!HasRoomFor(*area)) {
        RetryLater();
        return;
    }
    ResourceObject* item = own->GetFromStack();
    if (item == nullptr) return;
    // Joining the area re-parents the item from its old slot to the new one; the room was made sure of.
    area->AddResource(*item);
    OnItemGiven();
    StartGiving();
}

DeliveryArea* StackGiver::FindArea(const GameObject& object) const {
    return object.GetComponent<DeliveryArea>();
}

void StackGiver::OnTriggerEnter(Collider& other) {
    DeliveryArea* area = FindArea(other.GetGameObject());
    if (area == nullptr) return;
    _currentArea = area->Handle<DeliveryArea>();
    StartGiving();
}

void StackGiver::OnTriggerExit(Collider& other) {
    DeliveryArea* area = FindArea(other.GetGameObject());
    if (area != nullptr && area == _currentArea.Get()) StopGiving();
}

void StackGiver::OnDisable() {
    StopGiving();
}

void StackGiver::OnDestroy() {
    _retry.Kill();
    ProcessCore::OnDestroy();
}

void StackGiver::Reflect(TypeBuilder<StackGiver>& builder) {
    builder.Base<ProcessCore>()
        .Field("StackController", &StackGiver::StackController)
        .Operation("StartGiving", &StackGiver::StartGiving)
        .Operation("StopGiving", &StackGiver::StopGiving);
}

}  // namespace halvorn
