/*
 * Reflects the bullet box as a delivery area, adding no fields.
 */
#include "game/economy/stacks/BulletDeliveryArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void BulletDeliveryArea::Reflect(TypeBuilder<BulletDeliveryArea>& builder) {
    builder.Base<DeliveryArea>();
}

}  // namespace halvorn
