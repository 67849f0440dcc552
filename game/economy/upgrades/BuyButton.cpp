/*
 * Keeps a price button in step with a wallet that may appear or vanish at run time. Changes of
 * price, offer and wallet all end in UpdateState, which works out afresh whether the button can be
 * pressed. Wallet() finds the wallet when it is first needed and subscribes to its count changes,
 * and OnDisable undoes that subscription. During a press the payment is remembered just long
 * enough for a response to hand it back.
 */
#include "game/economy/upgrades/BuyButton.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/InventoryElement.h"
#include "game/economy/resources/InventoryOwner.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/EditorDebug.h"
#include "game/framework/MoneyFormat.h"

namespace halvorn {

void BuyButton::OnCreate() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) button = &GetGameObject().AddComponent<Button>();
    _button = button->Handle<Button>();
}

void BuyButton::OnStart() {
    Button* button = _button.Get();
    if (button == nullptr) return;
    button->Clicked.Subscribe(this, &BuyButton::Clicked);
    // Lets OnDestroy unsubscribe only if OnStart got as far as subscribing.
    _isListeningToButton = true;
}

void BuyButton::OnEnable() {
    if (CurrencyType == nullptr) {
        EditorDebug::LogWarning("BuyButton has no CurrencyType; it cannot be pressed", &GetGameObject());
    } else if (Wallet() == nullptr) {
        EditorDebug::LogWarning("BuyButton found no wallet of " + CurrencyType->Path() + " yet",
                                &GetGameObject());
    }
    // Both branches end in UpdateState, since SetAmount finishes with it. With HasFixedCost set,
    // each enabling overwrites whatever amount was set before.
    if (HasFixedCost) {
        SetAmount(FixedCost);
    } else {
        UpdateState();
    }
}

void BuyButton::OnDisable() {
    if (InventoryElement* wallet = _wallet.Get()) {
        wallet->OnCountChangedAfterCooldown.Unsubscribe(this, &BuyButton::UpdateState);
    }
    // With the reference empty, the next Wallet() call after enabling looks the wallet up and
    // subscribes again.
    _wallet = Ref<InventoryElement>();
}

void BuyButton::OnDestroy() {
    Button* button = _button.Get();
    if (_isListeningToButton && button != nullptr) button->Clicked.Unsubscribe(this, &BuyButton::Clicked);
    _isListeningToButton = false;
}

void BuyButton::SetAmount(int32_t amount) {
    if (amount < 0) {
        EditorDebug::LogWarning("BuyButton was given the price " + FormatInt(amount) + "; it asks 0 instead",
                                &GetGameObject());
    }
    // A price of -20 is stored as 0 and 500 stays 500; the label and the charge both use the
    // stored number.
    _amount = std::max(amount, 0);
    if (RichTextLabel* text = CostText.Get()) {
        text->SetText(Prefix + MoneyFormat::DefaultWithoutIcon(_amount) + Suffix);
    }
    UpdateState();
}

void BuyButton::SetOffered(bool offered) {
    _isOffered = offered;
    UpdateState();
}

void BuyButton::RefundLastPurchase() {
    InventoryElement* wallet = _refundWallet.Get();
    if (wallet != nullptr && _refundAmount > 0) wallet->AddResource(_refundAmount);
    // Clearing the record makes a second refund within the same press add nothing.
    _refundWallet = Ref<InventoryElement>();
    _refundAmount = 0;
}

void BuyButton::Clicked() {
    InventoryElement* wallet = Wallet();
    // Interactable only holds the answer of the last refresh, so the press asks the wallet again
    // before taking anything.
    if (!_isOffered || wallet == nullptr || !wallet->CanBuy(_amount)) {
        UpdateState();
        return;
    }
    wallet->RemoveResource(_amount);
    // Recorded before the responses run, because RefundLastPurchase reads it. The amount is a
    // copy: if 500 was paid and a response sets the price to 800, the refund is still 500.
    _refundWallet = wallet->Handle<InventoryElement>();
    _refundAmount = _amount;
    OnBuySuccessful.Invoke();
    _refundWallet = Ref<InventoryElement>();
    _refundAmount = 0;
    UpdateState();
}

void BuyButton::UpdateState() {
    Button* button = _button.Get();
    if (button == nullptr) return;
    const InventoryElement* wallet = Wallet();
    button->Interactable = _isOffered && wallet != nullptr && wallet->CanBuy(_amount);
}

// Looked up again while none is known, since the inventory may be created after the panel, and a wallet
// that went away leaves nothing to pay from.
InventoryElement* BuyButton::Wallet() {
    // A live reference means the subscription below has already been made, so returning here
    // prevents a second one.
    if (InventoryElement* wallet = _wallet.Get()) return wallet;
    // While disabled no wallet is looked up, as a subscription made then would come after
    // OnDisable has done its unsubscribing.
    if (!IsActiveAndEnabled() || CurrencyType == nullptr) return nullptr;
    InventoryElement* wallet = InventoryOwner::GetInventoryElement(GetWorld(), CurrencyType);
    if (wallet == nullptr) return nullptr;
    wallet->OnCountChangedAfterCooldown.Subscribe(this, &BuyButton::UpdateState);
    _wallet = wallet->Handle<InventoryElement>();
    return wallet;
}

void BuyButton::Reflect(TypeBuilder<BuyButton>& builder) {
    builder.Field("CurrencyType", &BuyButton::CurrencyType)
        .Field("CostText", &BuyButton::CostText)
        .Field("Prefix", &BuyButton::Prefix)
        .Field("Suffix", &BuyButton::Suffix)
        .Field("HasFixedCost", &BuyButton::HasFixedCost)
        .Field("FixedCost", &BuyButton::FixedCost)
        .Field("OnBuySuccessful", &BuyButton::OnBuySuccessful)
        .Operation("SetAmount", &BuyButton::SetAmount);
}

}  // namespace halvorn
