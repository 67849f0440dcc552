#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/civilians/CivilianStates.h"
#include "game/framework/ProcessCore.h"

namespace halvorn {

template <class T>
class TypeBuilder;
class CivilianAIController;

// Where one miner works; each run of its process is one piece of work.
class CivilianWorkSpot : public ProcessCore {
public:
    CivilianStates WorkState = CivilianStates::MineResource;
    Color GizmoColor{1.0f, 1.0f, 0.0f, 1.0f};

    static void Reflect(TypeBuilder<CivilianWorkSpot>& builder);

    // A worker that went back to the pool no longer holds the spot.
    CivilianAIController* Worker() const { return _worker.Get(); }
    bool IsOccupied() const { return Worker() != nullptr; }
    void Occupy(CivilianAIController& worker);
    void Vacate() { _worker = {}; }

protected:
    void OnProcessStart(std::function<void()> onPreparationCompleted) override { onPreparationCompleted(); }
    void OnProcess() override {}
    void OnProcessEnd() override {}

private:
    Ref<CivilianAIController> _worker;
};

}  // namespace halvorn
