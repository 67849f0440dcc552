#pragma once

#include <memory>
#include <utility>

#include "game/agents/StateAction.h"

namespace halvorn {

class CarryWorkerBrain;

// Unloading: the giver empties the stack into the chosen box. An empty stack, or a box that filled up
// (or went away), sends the worker to decide again.
class CarryWorkerUnloadResource : public StateAction {
public:
    explicit CarryWorkerUnloadResource(std::shared_ptr<CarryWorkerBrain> brain) : _brain(std::move(brain)) {}

    void OnUpdate() override;

private:
    std::shared_ptr<CarryWorkerBrain> _brain;
};

}  // namespace halvorn
