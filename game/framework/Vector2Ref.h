#pragma once

#include "engine/core/Math.h"
#include "game/framework/RefValue.h"

namespace halvorn {

class Vector2Ref : public TypedRefValue<Vector2> {
public:
    using TypedRefValue::TypedRefValue;
};

}  // namespace halvorn
