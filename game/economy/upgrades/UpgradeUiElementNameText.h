#pragma once

#include "game/economy/upgrades/UpgradeUiElement.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Shows the upgrade's display name.
class UpgradeUiElementNameText : public UpgradeUiElement {
public:
    static void Reflect(TypeBuilder<UpgradeUiElementNameText>& builder);

    void UpdateUi() override;
};

}  // namespace halvorn
