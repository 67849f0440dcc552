#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/agents/StateManager.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class CarryWorkerBrain;
class CarryWorkerStackArea;
class UpgradableSo;
class WorkerAnimationController;

// A worker that keeps the bullet boxes near its post filled from the nearest bullet table. It finds its
// areas itself; its template or the pad that brings it into play switches it on (SetActive).
class CarryWorkerAI : public StateManager {
public:
    Ref<WorkerAnimationController> AnimatorController;
    Ref<CarryWorkerStackArea> ResourceStackArea;
    UpgradableSo* SpeedUpgradable = nullptr;

    static void Reflect(TypeBuilder<CarryWorkerAI>& builder);

    // Back in play, the worker decides afresh: a path asked for before it was switched off never came.
    void OnEnable() override;

    const std::shared_ptr<CarryWorkerBrain>& Brain() const { return _brain; }

protected:
    void Init() override;

private:
    void SetGeneralStates();

    std::shared_ptr<CarryWorkerBrain> _brain;
};

}  // namespace halvorn
