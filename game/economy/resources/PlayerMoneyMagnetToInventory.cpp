/*
 * Replaces the worth of an item with the world's BanknoteValue, whatever its type; the collecting
 * sequence of MagnetToInventory credits that number unchanged.
 */
#include "game/economy/resources/PlayerMoneyMagnetToInventory.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/services/RemoteManager.h"

namespace halvorn {

int32_t PlayerMoneyMagnetToInventory::GetResourceValue(const ResourceSo*) const {
    return RemoteManager::Of(GetWorld()).BanknoteValue;
}

void PlayerMoneyMagnetToInventory::Reflect(TypeBuilder<PlayerMoneyMagnetToInventory>& builder) {
    builder.Base<MagnetToInventory>();
}

}  // namespace halvorn
