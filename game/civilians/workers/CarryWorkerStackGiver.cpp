/*
 * Reflects the worker's giver through its base alone, as it adds no fields.
 */
#include "game/civilians/workers/CarryWorkerStackGiver.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CarryWorkerStackGiver::Reflect(TypeBuilder<CarryWorkerStackGiver>& builder) {
    builder.Base<StackGiver>();
}

}  // namespace halvorn
