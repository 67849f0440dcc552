#include "game/economy/upgrades/UpgradeUiElementNameText.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void UpgradeUiElementNameText::UpdateUi() {
    if (UpgradeData == nullptr) return;
    ShowText(UpgradeData->Name);
}

void UpgradeUiElementNameText::Reflect(TypeBuilder<UpgradeUiElementNameText>& builder) {
    builder.Base<UpgradeUiElement>();
}

}  // namespace halvorn
