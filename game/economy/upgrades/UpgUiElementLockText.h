#pragma once

#include "game/economy/upgrades/UpgradeUiElement.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Shows which base the player must reach before the next level can be bought.
class UpgUiElementLockText : public UpgradeUiElement {
public:
    static void Reflect(TypeBuilder<UpgUiElementLockText>& builder);

    void UpdateUi() override;
};

}  // namespace halvorn
