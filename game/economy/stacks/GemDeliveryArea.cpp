/*
 * Reflects the gem pile as a delivery area; the live listing is not reflected.
 */
#include "game/economy/stacks/GemDeliveryArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void GemDeliveryArea::Reflect(TypeBuilder<GemDeliveryArea>& builder) {
    builder.Base<DeliveryArea>();
}

}  // namespace halvorn
