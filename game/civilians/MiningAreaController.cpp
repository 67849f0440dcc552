#include "game/civilians/MiningAreaController.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichTextLabel.h"
#include "game/civilians/CivilianAIController.h"
#include "game/civilians/CivilianBrain.h"
#include "game/civilians/CivilianCollectCollider.h"
#include "game/civilians/CivilianDropProcess.h"
#include "game/civilians/CivilianWorkSpot.h"
#include "game/civilians/SavedCount.h"
#include "game/framework/BaseLevelProvider.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/IntRef.h"

namespace halvorn {

void MiningAreaController::Reflect(TypeBuilder<MiningAreaController>& builder) {
    builder.Field("WorkSpots", &MiningAreaController::WorkSpots)
        .Field("DropProcess", &MiningAreaController::DropProcess)
        .Field("CivilianTemplate", &MiningAreaController::CivilianTemplate)
        .Field("SpawnPosition", &MiningAreaController::SpawnPosition)
        .Field("CurrentBaseRef", &MiningAreaController::CurrentBaseRef)
        .Field("CapacityText", &MiningAreaController::CapacityText)
        .Field("TextColorWhenFull", &MiningAreaController::TextColorWhenFull)
        .Operation("DeleteSave", &MiningAreaController::DeleteSave);
}

void MiningAreaController::OnCreate() {
    if (const RichTextLabel* label = CapacityText.Get()) _startColor = label->TextColor;
    if (auto* provider = GetGameObject().GetComponentInParent<BaseLevelProvider>())
        _baseLevelProvider = provider->Handle<BaseLevelProvider>();
}

void MiningAreaController::OnEnable() {
    CivilianDropProcess* process = DropProcess.Get();
    if (process == nullptr || !_dropSubscription.IsNone()) return;
    _subscribedProcess = DropProcess;
    _dropSubscription = process->OnDroppedCivilian.Subscribe(
        [this](CivilianAIController& civilian) { OnDroppedCivilian(civilian); }, GetHandleId());
}

void MiningAreaController::OnDisable() {
    if (CivilianDropProcess* process = _subscribedProcess.Get())
        process->OnDroppedCivilian.Unsubscribe(_dropSubscription);
    _subscribedProcess = {};
    _dropSubscription = {};
}

void MiningAreaController::OnStart() {
    // Read now: a civilian dropped before the restore saves its own count, which must not be restored too.
    _savedCount = ReadSavedCount(GetWorld().Save(), SavedMinerCountSaveKey(),
                                 static_cast<int32_t>(WorkSpots.size()), GetGameObject());
    const Ref<MiningAreaController> self = Handle<MiningAreaController>();
    _restoreCall = GetWorld().Tweens().DelayedCall(RESTORE_DELAY, [self] {
        if (MiningAreaController* area = self.Get()) area->Restore();
    });
}

void MiningAreaController::OnDestroy() {
    _restoreCall.Kill();
}

std::string MiningAreaController::SavedMinerCountSaveKey() const {
    int32_t level = 0;
    if (const BaseLevelProvider* provider = _baseLevelProvider.Get()) {
        level = provider->BaseLevel;
    } else if (CurrentBaseRef != nullptr) {
        level = CurrentBaseRef->Value();
    }
    return SAVE_KEY_PREFIX + std::to_string(level);
}

bool MiningAreaController::IsFull() const {
    return _workerList.size() >= WorkSpots.size();
}

void MiningAreaController::OnDroppedCivilian(CivilianAIController& civilian) {
    AddWorker(civilian);
}

void MiningAreaController::Restore() {
    const int32_t saved = _savedCount;
    if (saved > 0 && CivilianTemplate == nullptr) {
        EditorDebug::LogError("A mining area with saved miners needs its CivilianTemplate", &GetGameObject());
    }
    const Transform* spawn = SpawnPosition.Get();
    const Vector3 at = spawn != nullptr ? spawn->Position() : GetTransform().Position();
    for (int32_t i = 0; i < saved && CivilianTemplate != nullptr; ++i) {
        const Ref<CivilianAIController> spawned = GetWorld().Pool().Spawn<CivilianAIController>(
            *CivilianTemplate, at, Quaternion::Identity(), &GetTransform());
        CivilianAIController* civilian = spawned.Get();
        if (civilian == nullptr) {
            EditorDebug::LogError(CivilianTemplate->Path() + " is no civilian", &GetGameObject());
            return;
        }
        const Ref<MiningAreaController> self = Handle<MiningAreaController>();
        // A civilian the pool hands back is initialised already: it becomes a miner at once.
        civilian->WhenInitialized([self, spawned] {
            MiningAreaController* area = self.Get();
            CivilianAIController* miner = spawned.Get();
            if (area == nullptr || miner == nullptr) return;
            area->AddWorker(*miner);
            if (auto* collect = miner->GetGameObject().GetComponentInChildren<CivilianCollectCollider>(true))
                collect->SetIsCollected(true);
        });
    }
    UpdateLabel();
    UpdateCapacity();
}

void MiningAreaController::AddWorker(CivilianAIController& civilian) {
    _workerList.push_back(civilian.Handle<CivilianAIController>().Leased());
    civilian.SetActive(true);
    if (civilian.Brain()) civilian.Brain()->SetMiner(*this);
    UpdateLabel();
    UpdateCapacity();
    if (!_isDontSave) GetWorld().Save().SetInt(SavedMinerCountSaveKey(), WorkerCount());
}

void MiningAreaController::UpdateCapacity() const {
    if (CivilianDropProcess* process = DropProcess.Get()) process->HaveCapacity = !IsFull();
}

void MiningAreaController::UpdateLabel() const {
    RichTextLabel* label = CapacityText.Get();
    if (label == nullptr) return;
    label->SetText(std::to_string(WorkerCount()) + "/" + std::to_string(WorkSpots.size()));
    label->SetColor(IsFull() ? TextColorWhenFull : _startColor);
}

CivilianWorkSpot* MiningAreaController::GetUnOccupiedWorkSpot() {
    GetWorld().GetRandom().Shuffle(WorkSpots);
    for (const Ref<CivilianWorkSpot>& spot : WorkSpots) {
        CivilianWorkSpot* candidate = spot.Get();
        if (candidate != nullptr && !candidate->IsOccupied()) return candidate;
    }
    return nullptr;
}

void MiningAreaController::DeleteSave() {
    const std::string key = SavedMinerCountSaveKey();
    if (GetWorld().Save().HasKey(key)) GetWorld().Save().DeleteKey(key);
    _isDontSave = true;
}

}  // namespace halvorn
