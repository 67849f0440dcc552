/*
 * Opens the stack when the last waypoint is being approached and closes it at the other checks.
 */
#include "game/civilians/workers/actions/CarryWorkerMovement.h"

#include "game/civilians/workers/CarryWorkerStackArea.h"

namespace halvorn {

void CarryWorkerMovement::OnWaypointChecked(bool approachingLast) {
    if (CarryWorkerStackArea* stack = _brain->Stack()) stack->SetCanInteractAreas(approachingLast);
}

}  // namespace halvorn
