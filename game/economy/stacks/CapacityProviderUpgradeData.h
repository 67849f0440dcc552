#pragma once

#include <cstdint>

#include "game/economy/stacks/StackCapacityProvider.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BoolRef;
class UpgradableSo;

// The current value of an upgrade (the player's bullet-carry upgrade), or a single item while
// CarryOnlyOneBullet holds. The flag starts every scene false: whoever restricts the carry sets it anew.
class CapacityProviderUpgradeData : public StackCapacityProvider {
public:
    UpgradableSo* UpgradeData = nullptr;
    BoolRef* CarryOnlyOneBullet = nullptr;

    static void Reflect(TypeBuilder<CapacityProviderUpgradeData>& builder);

    // 0 without UpgradeData.
    int32_t GetStackCapacity() const override;

    void OnCreate() override;
};

}  // namespace halvorn
