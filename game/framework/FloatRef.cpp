#include "game/framework/FloatRef.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void FloatRef::Reflect(TypeBuilder<FloatRef>& builder) {
    builder.Property("Value", &FloatRef::SetValue).Operation("SetValue", &FloatRef::SetValue);
}

}  // namespace halvorn
