#pragma once

#include "engine/core/Ref.h"
#include "game/economy/upgrades/UpgradeUiElement.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Image;

// Shows the upgrade's icon on the Image of its object; the icon does not change with the level.
class UpgUiElementIcon : public UpgradeUiElement {
public:
    static void Reflect(TypeBuilder<UpgUiElementIcon>& builder);

    void Initialize(UpgradableSo* data) override;
    void UpdateUi() override {}
    void OnLevelChanged() override;

private:
    Ref<Image> _image;
};

}  // namespace halvorn
