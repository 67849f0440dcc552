#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class BuyButton;
class GameObject;
class InventoryElement;
class UpgradableSo;
class UpgradeUiElement;

// One row of an upgrade panel: the display of one upgradable value, and its purchase. The price is the
// upgrade's cost times the panel's multiplier; the buy button is offered only while there is a next
// level the player may buy, so money is never taken for nothing.
class UpgradeableRowUI : public Component {
public:
    Ref<GameObject> LockedState;
    Ref<GameObject> UnlockedState;
    Ref<GameObject> MaxedOutState;
    Ref<BuyButton> BuyWithMoneyButton;
    Ref<GameObject> WatchAdButton;

    static void Reflect(TypeBuilder<UpgradeableRowUI>& builder);

    // Loads the value's saved level and shows it; the row follows its level and its wallet from then on.
    void SetData(UpgradableSo* data, float costMultiplier);
    // The price of the next level, truncated toward zero (and to the int32 range).
    virtual int32_t GetCost() const;
    // After the buy button took the price: the next level. Should there be none to buy after all
    // (already at the maximum, or gated by the base level), the price goes back to the wallet.
    void BuySuccessful();

    UpgradableSo* Data() const { return _upgradeData; }

    void OnDestroy() override;

private:
    void Refresh();
    void Unsubscribe();

    float _costMultiplier = 1.0f;
    UpgradableSo* _upgradeData = nullptr;
    std::vector<Ref<UpgradeUiElement>> _upgradeUiElements;
    Ref<InventoryElement> _relatedInventory;
};

}  // namespace halvorn
