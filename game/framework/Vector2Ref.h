/*
 * A Vector2 reference value that inherits its constructors from TypedRefValue and declares its own
 * reflection.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Vector2Ref : public TypedRefValue<Vector2> {
public:
    using TypedRefValue::TypedRefValue;
    static void Reflect(TypeBuilder<Vector2Ref>& builder);
};

}  // namespace halvorn
