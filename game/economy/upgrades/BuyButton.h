#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/ResponseList.h"
#include "engine/scene/Component.h"

namespace halvorn {

template <class T>
class TypeBuilder;

class Button;
class InventoryElement;
class ResourceSo;
class RichTextLabel;

// The price button of a panel: it shows an amount in the wallet of CurrencyType, can be pressed exactly
// while that wallet can pay it, and on a press takes the amount and answers with OnBuySuccessful.
class BuyButton : public Component {
public:
    ResourceSo* CurrencyType = nullptr;
    Ref<RichTextLabel> CostText;
    std::string Prefix;
    std::string Suffix;
    bool HasFixedCost = false;
    int32_t FixedCost = 500;
    // Runs after the amount has left the wallet, in the same frame, so whatever it buys is saved with
    // the wallet's new count.
    ResponseList OnBuySuccessful;

    static void Reflect(TypeBuilder<BuyButton>& builder);

    int32_t Amount() const { return _amount; }
    // A price below 0 is shown and charged as 0: a press must never put money into the wallet.
    void SetAmount(int32_t amount);
    // Whether there is anything to buy at all. While not offered the button stays unpressable whatever
    // the wallet holds, so the owner of the button (an upgrade row at its maximum level) can withdraw
    // the offer without racing the wallet's refreshes.
    void SetOffered(bool offered);
    bool IsOffered() const { return _isOffered; }
    // From inside OnBuySuccessful: the purchase turned out to buy nothing, so the amount goes back to
    // the wallet it came from. At most once per press; anywhere else it does nothing.
    void RefundLastPurchase();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Clicked();
    void UpdateState();
    InventoryElement* Wallet();

    int32_t _amount = 0;
    bool _isOffered = true;
    Ref<Button> _button;
    Ref<InventoryElement> _wallet;
    bool _isListeningToButton = false;
    // The payment being answered by OnBuySuccessful, while it runs.
    Ref<InventoryElement> _refundWallet;
    int32_t _refundAmount = 0;
};

}  // namespace halvorn
