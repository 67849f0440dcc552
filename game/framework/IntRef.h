/*
 * A shared integer asset that takes its storage, constructors and change notification from
 * TypedRefValue and adds just its reflection entry.
 */
#pragma once

#include <cstdint>

#include "game/framework/RefValue.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class IntRef : public TypedRefValue<int32_t> {
public:
    using TypedRefValue::TypedRefValue;
    static void Reflect(TypeBuilder<IntRef>& builder);
};

}  // namespace halvorn
