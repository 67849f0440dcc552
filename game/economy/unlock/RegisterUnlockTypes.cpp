/*
 * Enters the unlock assets, components and the pay-type enum in the reflection registry, each
 * under a fixed string name. PaymentArea has no entry of its own because it is abstract;
 * UnlockArea's Reflect names it as its base.
 */
#include "game/economy/unlock/RegisterUnlockTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/unlock/CooldownObject.h"
#include "game/economy/unlock/CooldownObjectData.h"
#include "game/economy/unlock/GameEventTriggerArea.h"
#include "game/economy/unlock/UnlockArea.h"
#include "game/economy/unlock/UnlockAreaPayType.h"
#include "game/economy/unlock/UnlockableSo.h"
#include "game/economy/unlock/WeaponAreaCameraController.h"

namespace halvorn {

void RegisterUnlockTypes(TypeRegistry& registry) {
    // The enumerators are listed by hand, so a new pay type needs its own pair here before the
    // registry can name it.
    registry.RegisterEnum<UnlockAreaPayType>("UnlockAreaPayType",
                                             {{"PayCost", UnlockAreaPayType::PayCost},
                                              {"Rewarded", UnlockAreaPayType::Rewarded},
                                              {"RewardedOnNoMoney", UnlockAreaPayType::RewardedOnNoMoney}});
    registry.Register<UnlockableSo>("UnlockableSo");
    registry.Register<CooldownObjectData>("CooldownObjectData");
    registry.Register<UnlockArea>("UnlockArea");
    registry.Register<GameEventTriggerArea>("GameEventTriggerArea");
    registry.Register<WeaponAreaCameraController>("WeaponAreaCameraController");
    registry.Register<CooldownObject>("CooldownObject");
}

}  // namespace halvorn
