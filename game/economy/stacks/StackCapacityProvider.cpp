/*
 * Registers no fields, as the base class holds no data.
 */
#include "game/economy/stacks/StackCapacityProvider.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void StackCapacityProvider::Reflect(TypeBuilder<StackCapacityProvider>&) {}

}  // namespace halvorn
