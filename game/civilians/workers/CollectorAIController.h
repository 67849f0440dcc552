#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/agents/StateManager.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class CarryWorkerStackArea;
class CollectorBrain;
class CollectorWorkerMoneyStackToInventory;
class ResourceSo;
class UpgradableSo;
class WorkerAnimationController;

// The money worker: it looks around itself for notes, walks to them while its magnet pulls them onto
// its back, and pays its load into the wallet at its return point. Its template or its pad switches it
// on (SetActive).
class CollectorAIController : public StateManager {
public:
    Ref<WorkerAnimationController> AnimatorController;
    // The walking speed, in units per second.
    UpgradableSo* SpeedUpgradable = nullptr;
    Ref<CarryWorkerStackArea> ResourceStackArea;
    Ref<Transform> ReturnToBasePos;
    ResourceSo* ResourceData = nullptr;
    uint32_t CollectibleResourceLayer = 0;
    float Radius = 0.0f;
    Ref<CollectorWorkerMoneyStackToInventory> StackToInventory;

    static void Reflect(TypeBuilder<CollectorAIController>& builder);

    // Back in play, the worker starts from home again: what it asked for before it was switched off
    // never came.
    void OnEnable() override;

    const std::shared_ptr<CollectorBrain>& Brain() const { return _brain; }

protected:
    void Init() override;

private:
    void SetGeneralStates();

    std::shared_ptr<CollectorBrain> _brain;
};

}  // namespace halvorn
