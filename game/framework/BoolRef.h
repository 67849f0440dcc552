#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

class BoolRef : public TypedRefValue<bool> {
public:
    using TypedRefValue::TypedRefValue;
};

}  // namespace halvorn
