/*
 * Registers Value and SetValue of the 3D vector reference, both through one setter.
 */
#include "game/framework/Vector3Ref.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void Vector3Ref::Reflect(TypeBuilder<Vector3Ref>& builder) {
    builder.Property("Value", &Vector3Ref::SetValue).Operation("SetValue", &Vector3Ref::SetValue);
}

}  // namespace halvorn
