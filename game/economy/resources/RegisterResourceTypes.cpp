/*
 * Enters the types of the resource economy into a type registry, each under a string equal to its
 * class name.
 */
#include "game/economy/resources/RegisterResourceTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/resources/BasicCollectible.h"
#include "game/economy/resources/CollectibleCore.h"
#include "game/economy/resources/CollectibleResource.h"
#include "game/economy/resources/CollectibleResourceSpawner.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/InventoryUiElement.h"
#include "game/economy/resources/MagnetToInventory.h"
#include "game/economy/resources/MagnetToStackArea.h"
#include "game/economy/resources/MoneyCollectibleSpawner.h"
#include "game/economy/resources/MoneyMagnetToStackArea.h"
#include "game/economy/resources/PlayerMoneyMagnetToInventory.h"
#include "game/economy/resources/ResourceMagnet.h"
#include "game/economy/resources/ResourceObject.h"
#include "game/economy/resources/ResourceSo.h"

namespace halvorn {

// A new type in this group needs its own line here for the registry to know it by name.
void RegisterResourceTypes(TypeRegistry& registry) {
    registry.Register<ResourceSo>("ResourceSo");

    registry.Register<ResourceObject>("ResourceObject");
    registry.Register<CollectibleResource>("CollectibleResource");
    registry.Register<CollectibleResourceSpawner>("CollectibleResourceSpawner");
    // Its base, CollectibleResourceSpawner, is entered first; the magnets and inventory owners
    // below keep the same order of base before derived type.
    registry.Register<MoneyCollectibleSpawner>("MoneyCollectibleSpawner");
    // ResourceMagnet has pure virtual methods, so it cannot be instantiated itself; it is the base
    // that the derived magnets name in their Reflect methods.
    registry.Register<ResourceMagnet>("ResourceMagnet");
    registry.Register<MagnetToInventory>("MagnetToInventory");
    registry.Register<PlayerMoneyMagnetToInventory>("PlayerMoneyMagnetToInventory");
    registry.Register<MagnetToStackArea>("MagnetToStackArea");
    registry.Register<MoneyMagnetToStackArea>("MoneyMagnetToStackArea");
    registry.Register<InventoryElement>("InventoryElement");
    registry.Register<InventoryOwner>("InventoryOwner");
    // PlayerInventory has no fields of its own, but registering it gives it a name distinct from
    // InventoryOwner.
    registry.Register<PlayerInventory>("PlayerInventory");
    registry.Register<InventoryUiElement>("InventoryUiElement");
    registry.Register<CollectibleCore>("CollectibleCore");
    registry.Register<BasicCollectible>("BasicCollectible");
}

}  // namespace halvorn
