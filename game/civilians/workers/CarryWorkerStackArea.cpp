/*
 * Stores the flag that opens or closes the worker's stack and raises the event only on the
 * false-to-true edge, after the new value is stored.
 */
#include "game/civilians/workers/CarryWorkerStackArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CarryWorkerStackArea::SetCanInteractAreas(bool canInteract) {
    const bool turnedOn = canInteract && !CanInteractAreas;
    CanInteractAreas = canInteract;
    if (turnedOn) OnBecameInteractable.Invoke();
}

void CarryWorkerStackArea::Reflect(TypeBuilder<CarryWorkerStackArea>& builder) {
    builder.Base<StackArea>().Field("CanInteractAreas", &CarryWorkerStackArea::CanInteractAreas);
}

}  // namespace halvorn
