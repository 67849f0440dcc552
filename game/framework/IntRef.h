#pragma once

#include <cstdint>

#include "game/framework/RefValue.h"

namespace halvorn {

class IntRef : public TypedRefValue<int32_t> {
public:
    using TypedRefValue::TypedRefValue;
};

}  // namespace halvorn
