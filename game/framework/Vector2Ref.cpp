/*
 * Registers Value and SetValue of the 2D vector reference, both through one setter.
 */
#include "game/framework/Vector2Ref.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Vector2Ref::Reflect(TypeBuilder<Vector2Ref>& builder) {
    builder.Property("Value", &Vector2Ref::SetValue).Operation("SetValue", &Vector2Ref::SetValue);
}

}  // namespace halvorn
