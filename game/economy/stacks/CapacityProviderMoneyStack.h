#pragma once

#include <cstdint>

#include "game/economy/stacks/StackCapacityProvider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class UpgradableSo;

// The money pile grows with the player's bullet-carry upgrade: its capacity is the money table read at
// the bullet track's level. The money track's own level is never used.
class CapacityProviderMoneyStack : public StackCapacityProvider {
public:
    UpgradableSo* BulletCarryCapacityData = nullptr;
    UpgradableSo* MoneyCarryCapacityData = nullptr;

    static void Reflect(TypeBuilder<CapacityProviderMoneyStack>& builder);

    // 0 while either table is missing.
    int32_t GetStackCapacity() const override;

    void OnCreate() override;
};

}  // namespace halvorn
