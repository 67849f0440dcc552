#pragma once

#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef : public TypedRefValue<bool> {
public:
    using TypedRefValue::TypedRefValue;
    static void Reflect(TypeBuilder<BoolRef>& builder);
};

}  // namespace halvorn
