#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

class FloatRef : public TypedRefValue<float> {
public:
    using TypedRefValue::TypedRefValue;
};

}  // namespace halvorn
