/*
 * Checks the money amount shown by the offer panel: the banknotes on the ground plus those in the
 * player's stack, times the value of a note. The fixture builds the stack, the reference to it and
 * the inactive panel; the tests then add notes, open the panel and read its label.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/stacks/DeliveryArea.h"
#include "game/framework/TransformRef.h"
#include "game/services/BaseCompletedMoneyOfferPanel.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

// Banknotes lying in the yard (counting themselves into moneyOnTheGround) and on the player's back, and
// the offer panel, inactive until a test opens it.
class MoneyOfferPanelTest : public StackScene {
protected:
    DeliveryArea& playerStack = Stack<DeliveryArea>("PlayerMoneyStack", 20, 20);
    TransformRef& playerStackRef = *assets.Create<TransformRef>("player/MoneyStackArea");
    GameObject& panelObject = Inactive("BaseCompletedMoneyOfferPanel");
    RichTextLabel& amount = Make("MoneyAmount", panelObject).AddComponent<RichTextLabel>();
    // Must stay the last member, since MakePanel uses the stack, the reference, the panel object
    // and the label declared above.
    BaseCompletedMoneyOfferPanel& panel = MakePanel();

    BaseCompletedMoneyOfferPanel& MakePanel() {
        // The panel reaches the stack through this reference, which is therefore set before the
        // panel can be enabled.
        playerStackRef.SetValue(&playerStack.GetTransform());
        auto& made = panelObject.AddComponent<BaseCompletedMoneyOfferPanel>();
        made.MoneyCountOnTheGround = &moneyOnTheGround;
        made.MoneyAmountText = amount.Handle<RichTextLabel>();
        made.PlayerMoneyStackArea = &playerStackRef;
        return made;
    }
    void DropNotes(int count) {
        for (int i = 0; i < count; ++i) Spawn(note, {5.0f + static_cast<float>(i), 0, 5});
    }
};

TEST_F(MoneyOfferPanelTest, ShowsWhatTheNotesOnTheGroundAndOnThePlayersBackAreWorth) {
    DropNotes(12);
    Fill(playerStack, note, 3);
    ASSERT_EQ(moneyOnTheGround.Value(), 12);
    ASSERT_EQ(playerStack.CountInStack, 3);
    // There are 12 + 3 = 15 notes, worth 75 at 5 each and 105 at 7 each.
    const struct {
        int32_t BanknoteValue;
        const char* Text;
    } cases[] = {{5, "+75<sprite=0>"}, {7, "+105<sprite=0>"}};
    for (const auto& test : cases) {
        // The value changes while the panel is closed, so each opening has to work out the amount
        // anew.
        RemoteManager::Of(world).BanknoteValue = test.BanknoteValue;
        panelObject.SetActive(true);
        EXPECT_EQ(amount.Text(), test.Text);
        panelObject.SetActive(false);
    }
}

TEST_F(MoneyOfferPanelTest, FollowsTheGroundAndTheStackOnlyWhileEnabled) {
    RemoteManager::Of(world).BanknoteValue = 5;
    DropNotes(2);
    panelObject.SetActive(true);
    EXPECT_EQ(amount.Text(), "+10<sprite=0>");
    // The panel is open now, and each change must show at once, without a frame: 3 notes make 15,
    // two more on the back make 25.
    DropNotes(1);
    EXPECT_EQ(amount.Text(), "+15<sprite=0>");
    Fill(playerStack, note, 2);
    EXPECT_EQ(amount.Text(), "+25<sprite=0>");
    // Takes one note off the stack, leaving 3 on the ground and 1 on the back, so 4 * 5 = 20.
    playerStack.GetFromStack();
    EXPECT_EQ(amount.Text(), "+20<sprite=0>");

    panelObject.SetActive(false);
    // Five more notes would be worth 25, but the closed panel keeps its last text.
    DropNotes(4);
    Fill(playerStack, note, 1);
    EXPECT_EQ(amount.Text(), "+20<sprite=0>");
}

}  // namespace
}  // namespace halvorn::testing
