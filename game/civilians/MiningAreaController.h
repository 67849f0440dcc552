#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/framework/HalvornColors.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class BaseLevelProvider;
class CivilianAIController;
class CivilianDropProcess;
class CivilianWorkSpot;
class IntRef;
class ObjectTemplate;
class RichTextLabel;

// The mine: a fixed set of work spots, the civilians dropped here as its miners, a label of how many
// spots are taken, and the number of miners kept in the save store and brought back a second after the
// scene starts. Miners never leave, so the count only grows.
class MiningAreaController : public Component {
public:
    static constexpr float RESTORE_DELAY = 1.0f;
    static constexpr const char* SAVE_KEY_PREFIX = "MINER_SPAWN_ON_START";

    std::vector<Ref<CivilianWorkSpot>> WorkSpots;
    Ref<CivilianDropProcess> DropProcess;
    const ObjectTemplate* CivilianTemplate = nullptr;
    Ref<Transform> SpawnPosition;
    IntRef* CurrentBaseRef = nullptr;
    Ref<RichTextLabel> CapacityText;
    Color TextColorWhenFull = HalvornColors::Red;

    static void Reflect(TypeBuilder<MiningAreaController>& builder);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Under the base's own number when the area knows its base, so that a neighbouring base's mine
    // never reads or writes the count of the base being played.
    std::string SavedMinerCountSaveKey() const;
    bool IsFull() const;
    int32_t WorkerCount() const { return static_cast<int32_t>(_workerList.size()); }
    CivilianWorkSpot* GetUnOccupiedWorkSpot();
    void AddWorker(CivilianAIController& civilian);
    void DeleteSave();

private:
    void OnDroppedCivilian(CivilianAIController& civilian);
    void Restore();
    void UpdateLabel() const;
    void UpdateCapacity() const;

    std::vector<Ref<CivilianAIController>> _workerList;
    Color _startColor;
    bool _isDontSave = false;
    int32_t _savedCount = 0;
    Ref<BaseLevelProvider> _baseLevelProvider;
    Ref<CivilianDropProcess> _subscribedProcess;
    SubscriptionToken _dropSubscription;
    TweenHandle _restoreCall;
};

}  // namespace halvorn
