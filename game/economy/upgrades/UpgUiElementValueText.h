#pragma once

#include <string>

#include "game/economy/upgrades/UpgTextDetailCurrentValue.h"
#include "game/economy/upgrades/UpgradeUiElement.h"

namespace halvorn {

template <class T>
class TypeBuilder;

// Shows the upgrade's level ("LEVEL 4", "MAX") or its current value, or "LOCKED" before level 1.
class UpgUiElementValueText : public UpgradeUiElement {
public:
    UpgTextDetailCurrentValue Detail;

    static void Reflect(TypeBuilder<UpgUiElementValueText>& builder);

    void UpdateUi() override;
    void OnLevelChanged() override;

private:
    std::string TextFor(const UpgradableSo& data) const;
};

}  // namespace halvorn
