/*
 * Checks a buy button priced at 500 against a wallet: when it can be pressed, what a press takes,
 * and how refunds, withdrawn offers and disabling behave. The button's state follows the wallet
 * with a delay, so a press has to compare the price with the wallet again. SetWallet leaves the
 * button up to date, while wallet.SetResource changes the amount behind its back.
 */
#include "game/economy/upgrades/BuyButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/game/economy/upgrades/UpgradeTestWorld.h"

namespace halvorn {
namespace {

class BuyButtonTest : public testing::UpgradeTestWorld {
protected:
    GameObject& object = Make("Buy");
    RichTextLabel& text = object.AddComponent<RichTextLabel>();
    // Members are initialised in the order they are declared, so object and text have to stay
    // above this one, whose maker uses both.
    BuyButton& buy = MakeBuyButton();
    int purchases = 0;

    BuyButton& MakeBuyButton() {
        // Kept inactive until the fields are filled, so that the component finds its currency,
        // label and cost when it is enabled.
        object.SetActive(false);
        auto& made = object.AddComponent<BuyButton>();
        made.CurrencyType = &money;
        made.CostText = text.Handle<RichTextLabel>();
        made.HasFixedCost = true;
        made.OnBuySuccessful.Add(made.GetHandleId(), [this] { ++purchases; });
        object.SetActive(true);
        Frames(1);  // presses are listened to from the first frame on
        return made;
    }
    // The fixture adds no Button itself; BuyButton puts one on the object.
    Button& Control() { return *object.GetComponent<Button>(); }
};

// The limit is inclusive: 499 is refused, and 500 pays and leaves 500 - 500 = 0.
TEST_F(BuyButtonTest, AFixedCostOf500CanBePressedExactlyFromAWalletOf500) {
    EXPECT_EQ(buy.Amount(), 500);
    EXPECT_EQ(text.Text(), "500");

    SetWallet(499);
    EXPECT_FALSE(Control().Interactable);
    EXPECT_FALSE(Control().Press());
    EXPECT_EQ(wallet.CountInInventory(), 499);

    SetWallet(500);
    EXPECT_TRUE(Control().Interactable);
    EXPECT_TRUE(Control().Press());
    EXPECT_EQ(wallet.CountInInventory(), 0);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(Control().Interactable) << "an empty wallet is shown at once, not after the quiet time";
}

TEST_F(BuyButtonTest, APressTheWalletCanNoLongerPayTakesNothingAndOnlyUpdatesTheButton) {
    SetWallet(500);
    ASSERT_TRUE(Control().Interactable);
    wallet.SetResource(499);  // the button hears of it only once the wallet is quiet

    // True only means that the control, still interactable from the 500 seen earlier, accepted the
    // press. The purchase itself is refused because 499 < 500.
    EXPECT_TRUE(Control().Press());

    EXPECT_EQ(wallet.CountInInventory(), 499);
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(Control().Interactable);
}

TEST_F(BuyButtonTest, TheAmountIsShownBetweenPrefixAndSuffixAndNeverBelowZero) {
    buy.Prefix = "UP ";
    buy.Suffix = " !";
    buy.SetAmount(250);
    EXPECT_EQ(text.Text(), "UP 250 !");

    LogCapture log;
    // The amount is clamped to 0 and the rejected value logged. Kept as -40, a press would turn 30
    // into 30 + 40 = 70.
    buy.SetAmount(-40);
    EXPECT_EQ(buy.Amount(), 0);
    EXPECT_EQ(text.Text(), "UP 0 !");
    EXPECT_TRUE(log.Contains("-40"));
    SetWallet(30);
    EXPECT_TRUE(Control().Press());
    EXPECT_EQ(wallet.CountInInventory(), 30) << "a negative price would have paid the player";
}

// The button needs both an offer and enough money, and the two are kept apart, so a wallet change
// cannot undo SetOffered(false).
TEST_F(BuyButtonTest, AWithdrawnOfferCannotBePressedWhateverTheWalletHolds) {
    SetWallet(1000);
    buy.SetOffered(false);
    EXPECT_FALSE(Control().Interactable);
    SetWallet(2000);
    EXPECT_FALSE(Control().Interactable) << "the wallet's refresh must not bring the offer back";
    EXPECT_FALSE(Control().Press());
    EXPECT_EQ(wallet.CountInInventory(), 2000);

    buy.SetOffered(true);
    EXPECT_TRUE(Control().Interactable);
}

TEST_F(BuyButtonTest, ARefundFromTheAnswerGivesThePriceBackOnce) {
    // The press takes 700 to 200 and the first refund restores 700. The second must do nothing, or
    // the wallet would reach 1200.
    buy.OnBuySuccessful.Add(buy.GetHandleId(), [this] {
        buy.RefundLastPurchase();
        buy.RefundLastPurchase();
    });
    SetWallet(700);

    ASSERT_TRUE(Control().Press());
    EXPECT_EQ(wallet.CountInInventory(), 700);
    buy.RefundLastPurchase();
    EXPECT_EQ(wallet.CountInInventory(), 700) << "outside a press there is nothing to give back";
}

TEST_F(BuyButtonTest, ItListensToTheWalletOnlyWhileEnabled) {
    SetWallet(600);
    // Counted relative to this number, since the wallet may have other listeners.
    const size_t listening = wallet.OnCountChangedAfterCooldown.SubscriberCount();
    object.SetActive(false);
    EXPECT_EQ(wallet.OnCountChangedAfterCooldown.SubscriberCount(), listening - 1);

    // Changed while the button is not listening. It was last interactable at 600, so enabling has
    // to read the wallet afresh to find 100 < 500.
    SetWallet(100);
    object.SetActive(true);
    EXPECT_EQ(wallet.OnCountChangedAfterCooldown.SubscriberCount(), listening);
    EXPECT_FALSE(Control().Interactable) << "enabling shows the wallet as it is now";
}

TEST_F(BuyButtonTest, ItUsesTheButtonOfItsObjectOrAddsOne) {
    std::vector<Button*> controls;
    object.GetComponents(controls);
    EXPECT_EQ(controls.size(), 1u);

    GameObject& other = Make("Other");
    Button& own = other.AddComponent<Button>();
    other.AddComponent<BuyButton>();
    // The vector still holds the first object's button.
    controls.clear();
    other.GetComponents(controls);
    EXPECT_EQ(controls, std::vector<Button*>{&own});
}

}  // namespace
}  // namespace halvorn
