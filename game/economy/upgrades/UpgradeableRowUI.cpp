#include "game/economy/upgrades/UpgradeableRowUI.h"

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/UpgradableSo.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/upgrades/BuyButton.h"
#include "game/economy/upgrades/UpgradeUiElement.h"
#include "game/framework/EditorDebug.h"

namespace halvorn {

namespace {

void ShowIf(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void UpgradeableRowUI::SetData(UpgradableSo* data, float costMultiplier) {
    Unsubscribe();
    _upgradeData = data;
    _costMultiplier = costMultiplier;
    _upgradeUiElements.clear();
    _relatedInventory = Ref<InventoryElement>();
    if (data == nullptr) {
        EditorDebug::LogWarning("Upgrade row was given no upgradable value to show", &GetGameObject());
        return;
    }
    InventoryElement* wallet = InventoryOwner::GetInventoryElement(GetWorld(), data->ResourceType);
    if (wallet == nullptr) {
        EditorDebug::LogWarning("Upgrade row found no wallet for the price of " + data->Path(),
                                &GetGameObject());
    } else {
        _relatedInventory = wallet->Handle<InventoryElement>();
    }
    data->Load(GetWorld().Save());
    data->OnLevelChanged.Subscribe(this, &UpgradeableRowUI::Refresh);
    if (wallet != nullptr) wallet->OnCountChangedAfterCooldown.Subscribe(this, &UpgradeableRowUI::Refresh);
    for (UpgradeUiElement* element : GetGameObject().GetComponentsInChildren<UpgradeUiElement>(true)) {
        element->Initialize(data);
        _upgradeUiElements.push_back(element->Handle<UpgradeUiElement>());
    }
    Refresh();
}

int32_t UpgradeableRowUI::GetCost() const {
    if (_upgradeData == nullptr) return 0;
    return Mathf::DoubleToIntSaturating(_upgradeData->UpgradeCost() * static_cast<double>(_costMultiplier));
}

void UpgradeableRowUI::BuySuccessful() {
    UpgradableSo* data = _upgradeData;
    const bool hasNextLevel = data != nullptr && data->IsBuyable() && !data->IsMaxedOut();
    const int32_t levelBefore = data != nullptr ? data->Level() : 0;
    if (hasNextLevel) data->Upgrade(GetWorld().Save());
    if (!hasNextLevel || data->Level() == levelBefore) {
        EditorDebug::LogWarning("Upgrade row was paid with no level left to buy; the price goes back",
                                &GetGameObject());
        if (BuyButton* buy = BuyWithMoneyButton.Get()) buy->RefundLastPurchase();
    }
    Refresh();
}

void UpgradeableRowUI::Refresh() {
    // A row being destroyed (its panel closed this frame) may still hear of a level change.
    if (_upgradeData == nullptr || GetGameObject().IsDestroyed()) return;
    const int32_t price = GetCost();
    const bool maxedOut = _upgradeData->IsMaxedOut();
    const bool buyable = _upgradeData->IsBuyable();
    const bool offered = buyable && !maxedOut;
    const InventoryElement* wallet = _relatedInventory.Get();
    const bool canPay = wallet != nullptr && wallet->CanBuy(price);
    if (BuyButton* buy = BuyWithMoneyButton.Get()) {
        buy->SetOffered(offered);
        buy->SetAmount(price);
        buy->GetGameObject().SetActive(offered && canPay);
    }
    ShowIf(WatchAdButton, offered && !canPay);
    for (const Ref<UpgradeUiElement>& element : _upgradeUiElements) {
        if (UpgradeUiElement* shown = element.Get()) shown->UpdateUi();
    }
    ShowIf(LockedState, !buyable && !maxedOut);
    ShowIf(UnlockedState, offered);
    ShowIf(MaxedOutState, maxedOut);
}

void UpgradeableRowUI::OnDestroy() {
    Unsubscribe();
    if (_upgradeData != nullptr) _upgradeData->Save(GetWorld().Save());
}

void UpgradeableRowUI::Unsubscribe() {
    if (_upgradeData != nullptr) _upgradeData->OnLevelChanged.Unsubscribe(this, &UpgradeableRowUI::Refresh);
    if (InventoryElement* wallet = _relatedInventory.Get()) {
        wallet->OnCountChangedAfterCooldown.Unsubscribe(this, &UpgradeableRowUI::Refresh);
    }
}

void UpgradeableRowUI::Reflect(TypeBuilder<UpgradeableRowUI>& builder) {
    builder.Field("LockedState", &UpgradeableRowUI::LockedState)
        .Field("UnlockedState", &UpgradeableRowUI::UnlockedState)
        .Field("MaxedOutState", &UpgradeableRowUI::MaxedOutState)
        .Field("BuyWithMoneyButton", &UpgradeableRowUI::BuyWithMoneyButton)
        .Field("WatchAdButton", &UpgradeableRowUI::WatchAdButton)
        .Operation("BuySuccessful", &UpgradeableRowUI::BuySuccessful);
}

}  // namespace halvorn
