#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Where a stack learns how many of its slots it may use right now.
class StackCapacityProvider : public Component {
public:
    static void Reflect(TypeBuilder<StackCapacityProvider>& builder);

    virtual int32_t GetStackCapacity() const = 0;
};

}  // namespace halvorn
