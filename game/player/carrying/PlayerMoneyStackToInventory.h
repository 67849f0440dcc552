#pragma once

#include "game/economy/stacks/StackToInventoryTransfer.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Empties the player's money pile into the wallet, every note worth the remote banknote value. A pile
// with notes in it is felt as it empties.
class PlayerMoneyStackToInventory : public StackToInventoryTransfer {
public:
    static void Reflect(TypeBuilder<PlayerMoneyStackToInventory>& builder);

    void TransferStacks() override;
    int32_t GetResourceValue(const ResourceObject& item) const override;
};

}  // namespace halvorn
