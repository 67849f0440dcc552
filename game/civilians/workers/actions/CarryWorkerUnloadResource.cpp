#include "game/civilians/workers/actions/CarryWorkerUnloadResource.h"

#include "game/civilians/workers/CarryWorkerBrain.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStates.h"
#include "game/economy/stacks/BulletDeliveryArea.h"

namespace halvorn {

void CarryWorkerUnloadResource::OnUpdate() {
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (stack == nullptr || stack->CountInStack <= 0) _brain->ChangeState(CarryWorkerStates::WaitForWork);
    // Both tests run, as the worker was built: an empty stack at a full box asks twice in one frame.
    const BulletDeliveryArea* box = _brain->Cache.CurrentDeliveryArea.Get();
    if (box == nullptr || box->IsFull()) _brain->ChangeState(CarryWorkerStates::WaitForWork);
}

}  // namespace halvorn
