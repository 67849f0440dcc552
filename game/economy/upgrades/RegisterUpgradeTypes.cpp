/*
 * Enters the upgrade types into a type registry under text names: first two enums, then the
 * button, panel and display components, then the save managers with LevelManager. The names are
 * string literals separate from the C++ identifiers, so renaming a class does not change the name
 * it is registered under.
 */
#include "game/economy/upgrades/RegisterUpgradeTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/economy/upgrades/DataLoadManager.h"
#include "game/economy/upgrades/DataSaveDeleter.h"
#include "game/economy/upgrades/UpgTextDetailCurrentValue.h"
#include "game/economy/upgrades/UpgUiElementIcon.h"
#include "game/economy/upgrades/UpgUiElementLockText.h"
#include "game/economy/upgrades/UpgUiElementValueText.h"
#include "game/economy/upgrades/UpgradeDataContainerSetter.h"
#include "game/economy/upgrades/UpgradePopupArea.h"
#include "game/economy/upgrades/UpgradePopupController.h"
#include "game/economy/upgrades/UpgradePopupType.h"
#include "game/economy/upgrades/UpgradeUiElement.h"
#include "game/economy/upgrades/UpgradeUiElementNameText.h"
#include "game/economy/upgrades/UpgradeableRowUI.h"
#include "game/framework/LevelManager.h"

namespace halvorn {

// The framework's persistence managers are registered here: they load and wipe upgrades and areas, so
// they need the economy's types, which the framework's own registration must not know.
void RegisterUpgradeTypes(TypeRegistry& registry) {
    // The pairs are written out by hand, so a new enumerator of UpgradePopupType has no name in
    // the registry until it is added here as well.
    registry.RegisterEnum<UpgradePopupType>("UpgradePopupType",
                                            {{"PlayerUpgrades", UpgradePopupType::PlayerUpgrades},
                                             {"WorkerUpgrades", UpgradePopupType::WorkerUpgrades},
                                             {"SoldierUpgrades", UpgradePopupType::SoldierUpgrades}});
    // Names the choices for the Type field of UpgTextDetailCurrentValue, which decides whether a
    // value text prints the level or the current value.
    registry.RegisterEnum<TextType>("TextType", {{"Level", TextType::Level}, {"Value", TextType::Value}});

    registry.Register<BuyButton>("BuyButton");
    registry.Register<UpgradePopupArea>("UpgradePopupArea");
    registry.Register<UpgradePopupController>("UpgradePopupController");
    registry.Register<UpgradeableRowUI>("UpgradeableRowUI");
    registry.Register<UpgradeDataContainerSetter>("UpgradeDataContainerSetter");
    // The common base of the display elements; the icon, lock text and value text below refer to
    // it through Base in their own Reflect.
    registry.Register<UpgradeUiElement>("UpgradeUiElement");
    registry.Register<UpgradeUiElementNameText>("UpgradeUiElementNameText");
    registry.Register<UpgUiElementIcon>("UpgUiElementIcon");
    registry.Register<UpgUiElementLockText>("UpgUiElementLockText");
    registry.Register<UpgUiElementValueText>("UpgUiElementValueText");

    registry.Register<DataLoadManager>("DataLoadManager");
    registry.Register<DataSaveDeleter>("DataSaveDeleter");
    registry.Register<LevelManager>("LevelManager");
}

}  // namespace halvorn
