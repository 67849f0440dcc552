#pragma once

#include "engine/core/Math.h"
#include "game/framework/RefValue.h"

namespace halvorn {

class Vector3Ref : public TypedRefValue<Vector3> {
public:
    using TypedRefValue::TypedRefValue;
};

}  // namespace halvorn
