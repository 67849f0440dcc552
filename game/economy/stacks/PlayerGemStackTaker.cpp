/*
 * Runs a repeating process while the player touches a gem pile. Entering the trigger stores the
 * pile and starts a run; the end of a run takes one gem, credits it and starts the next. The
 * stored pile is what keeps the loop going, so leaving or disabling clears it and stops the
 * process.
 */
#include "game/economy/stacks/PlayerGemStackTaker.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/economy/stacks/GemDeliveryArea.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/Haptics.h"

namespace halvorn {

void PlayerGemStackTaker::OnCreate() {
    // Kept because TakeOneGem shrinks ProcessingDuration itself.
    _defaultProcessingDuration = ProcessingDuration;
}

void PlayerGemStackTaker::StopTaking() {
    // Without a stored pile, OnProcessEnd neither takes a gem nor starts another run.
    _currentArea = Ref<GemDeliveryArea>();
    ForceStopProcessing();
}

void PlayerGemStackTaker::OnProcessStart(std::function<void()> onPreparationCompleted) {
    // There is nothing to prepare, so the run proceeds at once.
    onPreparationCompleted();
}

void PlayerGemStackTaker::OnProcessEnd() {
    GemDeliveryArea* area = _currentArea.Get();
    if (area == nullptr) return;
    TakeOneGem(*area);
    // Restarts even when no gem was taken, which is what keeps an empty pile polled.
    StartProcessing();
}

void PlayerGemStackTaker::TakeOneGem(GemDeliveryArea& area) {
    InventoryElement* inventory = InventoryController.Get();
    if (inventory == nullptr) {
        // Leaving the gem on the pile: a gem taken without an inventory to credit would be lost.
        EditorDebug::LogWarning("PlayerGemStackTaker has no InventoryController", &GetGameObject());
        return;
    }
    ResourceObject* gem = area.GetFromStack();
    if (gem == nullptr) return;
    AudioManager::Play(SoundId::GemCollect);
    // GetFromStack leaves the gem under its slot, where GetAllResourcesInStack would still collect
    // it.
    gem->GetTransform().SetParent(nullptr);
    // The callback holds a handle instead of the raw pointer, so a gem that is gone by arrival is
    // skipped.
    Ref<ResourceObject> flying = gem->Handle<ResourceObject>().Leased();
    gem->MoveTo(GetTransform(), [flying] {
        if (ResourceObject* arrived = flying.Get()) arrived->Despawn();
    });
    // Credited at take-off, so the amount does not depend on the flight finishing.
    if (gem->ResourceData != nullptr) {
        inventory->AddResource(gem->ResourceData->Value);
    } else {
        EditorDebug::LogWarning("A gem without ResourceData was taken; it is worth nothing",
                                &GetGameObject());
    }
    // Reached only after a gem was taken, so empty polls keep their pace: a duration of 1 becomes
    // 0.9, then 0.81.
    ProcessingDuration *= GEM_SPEED_UP;
}

void PlayerGemStackTaker::OnTriggerEnter(Collider& other) {
    GemDeliveryArea* area = other.GetGameObject().GetComponent<GemDeliveryArea>();
    if (area == nullptr) return;
    // Undoes the speed-up of an earlier visit before the new run starts.
    ProcessingDuration = _defaultProcessingDuration;
    _currentArea = area->Handle<GemDeliveryArea>();
    StartProcessing();
    // Walking onto an empty pile gives no vibration and sends no event.
    if (area->CountInStack >= 1) {
        Haptics::Of(GetWorld()).Trigger(HapticTypes::Success);
        AnalyticsEvents::PlayerCollectGem(CurrentBaseIndex != nullptr ? CurrentBaseIndex->Value() : 0);
    }
}

void PlayerGemStackTaker::OnTriggerExit(Collider& other) {
    GemDeliveryArea* area = other.GetGameObject().GetComponent<GemDeliveryArea>();
    // Leaving a pile other than the stored one must not stop the current run.
    if (area != nullptr && area == _currentArea.Get()) StopTaking();
}

void PlayerGemStackTaker::OnDisable() {
    StopTaking();
}

void PlayerGemStackTaker::Reflect(TypeBuilder<PlayerGemStackTaker>& builder) {
    builder.Base<ProcessCore>()
        .Field("InventoryController", &PlayerGemStackTaker::InventoryController)
        .Field("CurrentBaseIndex", &PlayerGemStackTaker::CurrentBaseIndex)
        .Operation("StopTaking", &PlayerGemStackTaker::StopTaking);
}

}  // namespace halvorn
