/*
 * Checks that a transfer from the player's pile credits the wallet at once while the wallet row
 * catches up over the following frames. The fixture builds an active HUD row and then a player
 * whose feedback component links the transfer to that row. Tests fill the pile, start the transfer
 * and compare two figures: the amount held by the inventory and the number parsed back out of the
 * label. Deactivating the player must bring the two together without waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/economy/resources/InventoryUiElement.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"
#include "game/player/carrying/DeliveryFeedback.h"
#include "game/presentation/ui/FloatingText.h"
#include "game/presentation/ui/FloatingTexts.h"
#include "game/presentation/ui/MainCanvas.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

// Gives the tests a concrete transfer whose start they trigger by hand, so the moment of delivery
// is fixed by the test.
class WalletTransfer : public StackToInventoryTransfer {
public:
    void TransferStacks() override { StartTransfer(); }
};

// The player's pile and its transfer, and a HUD whose wallet row shows the money.
class DeliveryFeedbackTest : public StackScene {
protected:
    static constexpr int32_t NOTE_VALUE = 5;

    PlayerStackArea& pile = Stack<PlayerStackArea>("MoneyPile", 20, 20);
    WalletTransfer* transfer = nullptr;
    RichTextLabel* walletText = nullptr;

    DeliveryFeedbackTest() {
        money.Value = NOTE_VALUE;
        world.GetInput().SetScreenSize(1242, 2208);
        // The floating text is registered under the asset name FloatingTexts::TEMPLATE, so the
        // template has to exist before a delivery is made.
        ObjectTemplate& text = *assets.Create<ObjectTemplate>(std::string(FloatingTexts::TEMPLATE));
        text.SetBuilder("Floating Text", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& label = root.AddComponent<RichTextLabel>();
            root.AddComponent<FloatingText>().Text = label.Handle<RichTextLabel>();
        });
        // The HUD stays inactive until the row has its resource and label; the player below is
        // wired the same way, after the HUD, because the feedback needs the row's handle.
        GameObject& hud = Inactive("HUD");
        hud.AddComponent<Canvas>();
        hud.AddComponent<MainCanvas>();
        GameObject& row = Make("Money Amount", hud);
        row.AddComponent<RectTransform>();
        walletText = &row.AddComponent<RichTextLabel>();
        auto& shown = row.AddComponent<InventoryUiElement>();
        shown.ResourceData = &money;
        shown.Text = walletText->Handle<RichTextLabel>();
        hud.SetActive(true);

        GameObject& player = Inactive("Player");
        player.GetTransform().SetPosition({0, 0, -5});
        transfer = &player.AddComponent<WalletTransfer>();
        transfer->StackController = pile.Handle<StackArea>();
        transfer->ResourceData = &money;
        auto& feedback = player.AddComponent<DeliveryFeedback>();
        feedback.Transfer = transfer->Handle<StackToInventoryTransfer>();
        feedback.WalletDisplay = shown.Handle<InventoryUiElement>();
        player.SetActive(true);
        Frames(1);
    }

    // Reads the digits in front of the first '<'; text without that sign is parsed whole. The
    // label must start with a number, since std::stoi throws otherwise.
    int32_t Shown() const {
        const std::string& text = walletText->Text();
        return std::stoi(text.substr(0, text.find('<')));
    }
};

TEST_F(DeliveryFeedbackTest, TheWalletCountsUpAsTheNotesLandUnderAFloatingPlus) {
    Fill(pile, note, 10);
    Seconds(0.5f);
    transfer->TransferStacks();
    // 10 notes x 5 = 50, read before a single frame has run.
    EXPECT_EQ(wallet->CountInInventory(), 50) << "the money is the wallet's at once";
    EXPECT_EQ(Shown(), 0) << "but shows as the notes land";
    std::vector<FloatingText*> texts = world.FindObjectsOfType<FloatingText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Text.Get()->Text(), "+50");

    int32_t last = 0;
    bool rose = false;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        EXPECT_GE(Shown(), last) << "it never counts down";
        // Without an amount strictly between 0 and 50, a jump straight to the total would also
        // satisfy the check that it never falls.
        rose = rose || (Shown() > 0 && Shown() < 50);
        last = Shown();
    }
    EXPECT_TRUE(rose) << "it passes through the amounts between";
    EXPECT_EQ(Shown(), 50);
}

TEST_F(DeliveryFeedbackTest, AStoppedDeliveryShowsTheWholeAmountAtOnce) {
    Fill(pile, note, 8);
    Seconds(0.5f);
    transfer->TransferStacks();
    Frames(2);
    // No frame runs between this and the check, so switching the player off must itself write the
    // full 8 x 5 = 40.
    transfer->GetGameObject().SetActive(false);
    EXPECT_EQ(Shown(), 40) << "no note left to wait for";
}

}  // namespace
}  // namespace halvorn::testing
