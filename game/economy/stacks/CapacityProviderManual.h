#pragma once

#include <cstdint>

#include "game/economy/stacks/StackCapacityProvider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// A fixed capacity set in the editor.
class CapacityProviderManual : public StackCapacityProvider {
public:
    int32_t Capacity = 0;

    static void Reflect(TypeBuilder<CapacityProviderManual>& builder);

    int32_t GetStackCapacity() const override { return Capacity; }
};

}  // namespace halvorn
