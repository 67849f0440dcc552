#include "game/framework/BoolRef.h"

#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

void BoolRef::Reflect(TypeBuilder<BoolRef>& builder) {
    builder.Property("Value", &BoolRef::SetValue).Operation("SetValue", &BoolRef::SetValue);
}

}  // namespace halvorn
