#include "game/framework/Float01Ref.h"

#include <cmath>
#include "engine/reflect/TypeBuilder.h"

namespace halvorn {

float Float01Ref::Clamp(float value) {
    if (std::isnan(value) || value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

void Float01Ref::SetValue(float value) {
    _value = Clamp(value);
    ValueHasChanged();
}

void Float01Ref::Reflect(TypeBuilder<Float01Ref>& builder) {
    builder.Property("Value", &Float01Ref::SetValue).Operation("SetValue", &Float01Ref::SetValue);
}

}  // namespace halvorn
