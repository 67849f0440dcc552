#pragma once

#include "game/economy/stacks/StackToInventoryTransfer.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Pays the money worker's load into the wallet: each note is worth the remote banknote value, whatever
// the note's own type says, as the player's notes are.
class CollectorWorkerMoneyStackToInventory : public StackToInventoryTransfer {
public:
    static void Reflect(TypeBuilder<CollectorWorkerMoneyStackToInventory>& builder);

    // Refused while the last transfer is still sending its items.
    void TransferStacks() override;
    int32_t GetResourceValue(const ResourceObject& item) const override;
};

}  // namespace halvorn
