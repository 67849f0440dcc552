/*
 * Exposes the integer to reflection as a property and as an operation; both go through SetValue,
 * so either kind of write notifies the subscribers.
 */
#include "game/framework/IntRef.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void IntRef::Reflect(TypeBuilder<IntRef>& builder) {
    builder.Property("Value", &IntRef::SetValue).Operation("SetValue", &IntRef::SetValue);
}

}  // namespace halvorn
