/*
 * Writes the base level that the upgrade's next level requires, using the base class's label.
 */
#include "game/economy/upgrades/UpgUiElementLockText.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/UpgradableSo.h"

namespace halvorn {

void UpgUiElementLockText::UpdateUi() {
    if (UpgradeData == nullptr) return;
    // Level 3 asks about level 4; at the largest int32_t the sum stays there instead of
    // overflowing.
    const int32_t nextLevel = Mathf::SaturatingAdd(UpgradeData->Level(), 1);
    ShowText("BASE " + FormatInt(UpgradeData->RequiredBaseLevelAtLevel(nextLevel)));
}

void UpgUiElementLockText::Reflect(TypeBuilder<UpgUiElementLockText>& builder) {
    builder.Base<UpgradeUiElement>();
}

}  // namespace halvorn
