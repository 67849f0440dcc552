/*
 * Sends the worker's load through the base class's transfer and prices its items from the remote
 * settings.
 */
#include "game/civilians/workers/CollectorWorkerMoneyStackToInventory.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

void CollectorWorkerMoneyStackToInventory::TransferStacks() {
    StartTransfer();
}

// Read anew at each call, so a changed remote value counts for items priced after the change.
int32_t CollectorWorkerMoneyStackToInventory::GetResourceValue(const ResourceObject&) const {
    return RemoteManager::Of(GetWorld()).BanknoteValue;
}

void CollectorWorkerMoneyStackToInventory::Reflect(
    TypeBuilder<CollectorWorkerMoneyStackToInventory>& builder) {
    builder.Base<StackToInventoryTransfer>();
}

}  // namespace halvorn
