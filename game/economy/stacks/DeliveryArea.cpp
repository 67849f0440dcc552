/*
 * Reflects a delivery area as a stack area, adding no fields.
 */
#include "game/economy/stacks/DeliveryArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void DeliveryArea::Reflect(TypeBuilder<DeliveryArea>& builder) {
    builder.Base<StackArea>();
}

}  // namespace halvorn
