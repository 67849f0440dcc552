/*
 * Fills the type registry with the economy's reflected types. The increment enum and the upgrade
 * asset are registered here directly, and the resource, stack, unlock and upgrade groups each
 * through a register function of their own.
 */
#include "game/economy/RegisterEconomyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/IncrementalValue.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/RegisterResourceTypes.h"
#include "game/economy/stacks/RegisterStackTypes.h"
#include "game/economy/unlock/RegisterUnlockTypes.h"
#include "game/economy/upgrades/RegisterUpgradeTypes.h"

namespace halvorn {

void RegisterEconomyTypes(TypeRegistry& registry) {
    // Each name is paired with its constant by hand, so the text does not follow a constant
    // renamed in the code.
    registry.RegisterEnum<IncrementType>("IncrementType", {{"ManualEntry", IncrementType::ManualEntry},
                                                           {"Linear", IncrementType::Linear},
                                                           {"Exponential", IncrementType::Exponential}});
    RegisterResourceTypes(registry);
    registry.Register<UpgradableSo>("UpgradableSo");
    RegisterStackTypes(registry);
    RegisterUnlockTypes(registry);
    RegisterUpgradeTypes(registry);
}

}  // namespace halvorn
