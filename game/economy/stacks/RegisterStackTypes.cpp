/*
 * Registers the stack components with a type registry, each under a string name. The entries are
 * grouped by family: capacity providers, stack areas, pickup areas, givers and takers, then the
 * remaining two. Within a family, a base stands before the types derived from it.
 */
#include "game/economy/stacks/RegisterStackTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/stacks/BulletDeliveryArea.h"
#include "game/economy/stacks/BulletStackGiver.h"
#include "game/economy/stacks/CapacityProviderManual.h"
#include "game/economy/stacks/CapacityProviderMoneyStack.h"
#include "game/economy/stacks/CapacityProviderUpgradeData.h"
#include "game/economy/stacks/DeliveryArea.h"
#include "game/economy/stacks/EndlessPickupArea.h"
#include "game/economy/stacks/GemDeliveryArea.h"
#include "game/economy/stacks/PickupArea.h"
#include "game/economy/stacks/PlayerBulletStackGiver.h"
#include "game/economy/stacks/PlayerGemStackTaker.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/PlayerStackTaker.h"
#include "game/economy/stacks/StackArea.h"
#include "game/economy/stacks/StackAreaInfoText.h"
#include "game/economy/stacks/StackCapacityProvider.h"
#include "game/economy/stacks/StackGiver.h"
#include "game/economy/stacks/StackTaker.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"

namespace halvorn {

// A new stack component needs both its include above and an entry here, with a name that matches
// its class like the others.
void RegisterStackTypes(TypeRegistry& registry) {
    registry.Register<StackCapacityProvider>("StackCapacityProvider");
    registry.Register<CapacityProviderManual>("CapacityProviderManual");
    registry.Register<CapacityProviderUpgradeData>("CapacityProviderUpgradeData");
    registry.Register<CapacityProviderMoneyStack>("CapacityProviderMoneyStack");

    // StackArea has a pure virtual CanInteract, so Register has to accept types that cannot be
    // instantiated.
    registry.Register<StackArea>("StackArea");
    registry.Register<DeliveryArea>("DeliveryArea");
    registry.Register<BulletDeliveryArea>("BulletDeliveryArea");
    registry.Register<GemDeliveryArea>("GemDeliveryArea");
    registry.Register<PlayerStackArea>("PlayerStackArea");

    // PickupArea is abstract too, through GetResource; EndlessPickupArea implements it.
    registry.Register<PickupArea>("PickupArea");
    registry.Register<EndlessPickupArea>("EndlessPickupArea");

    registry.Register<StackGiver>("StackGiver");
    registry.Register<BulletStackGiver>("BulletStackGiver");
    registry.Register<PlayerBulletStackGiver>("PlayerBulletStackGiver");
    registry.Register<StackTaker>("StackTaker");
    registry.Register<PlayerStackTaker>("PlayerStackTaker");
    // Listed with the takers, but its reflected base is ProcessCore, not StackTaker, and this
    // function does not register ProcessCore.
    registry.Register<PlayerGemStackTaker>("PlayerGemStackTaker");

    registry.Register<StackToInventoryTransfer>("StackToInventoryTransfer");
    registry.Register<StackAreaInfoText>("StackAreaInfoText");
}

}  // namespace halvorn
