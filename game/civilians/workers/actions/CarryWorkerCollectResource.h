#pragma once

#include <memory>
#include <utility>

#include "game/agents/StateAction.h"

namespace halvorn {

class CarryWorkerBrain;

// Gathering: the taker fills the stack at the table; once it is full the worker goes to decide again.
class CarryWorkerCollectResource : public StateAction {
public:
    explicit CarryWorkerCollectResource(std::shared_ptr<CarryWorkerBrain> brain) : _brain(std::move(brain)) {}

    void OnUpdate() override;

private:
    std::shared_ptr<CarryWorkerBrain> _brain;
};

}  // namespace halvorn
