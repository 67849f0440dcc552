/*
 * Registers the cart reference with reflection, on top of the fields of the base work spot.
 */
#include "game/civilians/CartWorkSpot.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/civilians/GemCaveController.h"

namespace halvorn {

void CartWorkSpot::Reflect(TypeBuilder<CartWorkSpot>& builder) {
    builder.Base<CivilianWorkSpot>().Field("GemCart", &CartWorkSpot::GemCart);
}

}  // namespace halvorn
