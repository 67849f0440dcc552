/*
 * Checks the stack at each update and returns to WaitForWork once it is full; a missing stack
 * leaves the state as it is.
 */
#include "game/civilians/workers/actions/CarryWorkerCollectResource.h"

#include "game/civilians/workers/CarryWorkerBrain.h"
#include "game/civilians/workers/CarryWorkerStackArea.h"
#include "game/civilians/workers/CarryWorkerStates.h"

namespace halvorn {

void CarryWorkerCollectResource::OnUpdate() {
    const CarryWorkerStackArea* stack = _brain->Stack();
    if (stack != nullptr && stack->IsFull()) _brain->ChangeState(CarryWorkerStates::WaitForWork);
}

}  // namespace halvorn
