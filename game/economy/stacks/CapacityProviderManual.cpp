/*
 * Reflects the fixed capacity as one editable field on top of the provider base.
 */
#include "game/economy/stacks/CapacityProviderManual.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void CapacityProviderManual::Reflect(TypeBuilder<CapacityProviderManual>& builder) {
    builder.Base<StackCapacityProvider>().Field("Capacity", &CapacityProviderManual::Capacity);
}

}  // namespace halvorn
