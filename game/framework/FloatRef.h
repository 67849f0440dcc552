#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class FloatRef : public TypedRefValue<float> {
public:
    using TypedRefValue::TypedRefValue;
    static void Reflect(TypeBuilder<FloatRef>& builder);
};

}  // namespace halvorn
