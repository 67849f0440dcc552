/*
 * Adds a haptic and the note price to the base transfer.
 */
#include "game/player/carrying/PlayerMoneyStackToInventory.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/stacks/StackArea.h"
#include "game/services/Haptics.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void PlayerMoneyStackToInventory::TransferStacks() {
    // Checked before the haptic, so touching the drop-off again during a transfer neither buzzes
    // nor starts another.
    if (IsTransferring()) return;
    const StackArea* pile = StackController.Get();
    // An empty pile gives no haptic, though StartTransfer is still called.
    if (pile != nullptr && pile->CountInStack >= 1) Haptics::Of(GetWorld()).Trigger(HapticTypes::Success);
    StartTransfer();
}

int32_t PlayerMoneyStackToInventory::GetResourceValue(const ResourceObject&) const {
    return RemoteManager::Of(GetWorld()).BanknoteValue;
}

void PlayerMoneyStackToInventory::Reflect(TypeBuilder<PlayerMoneyStackToInventory>& builder) {
    builder.Base<StackToInventoryTransfer>();
}

}  // namespace halvorn
