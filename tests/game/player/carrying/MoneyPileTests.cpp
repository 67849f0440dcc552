/*
 * Covers the player's money pile: moving its notes into the wallet with a haptic, and the marker
 * that appears when the pile is full. The first fixture wires the transfer on an inactive player,
 * activates it and runs a frame; the second builds on that live pile and adds the marker with its
 * controller. Tests change the pile through Fill and GetFromStack and then look at the wallet, the
 * recorded haptics or the marker's state and parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/HapticDevice.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/player/carrying/MoneyMaxTextController.h"
#include "game/player/carrying/PlayerMoneyStackToInventory.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

// The player with a money pile of PILE_CAPACITY notes on its back and the transfer into the wallet; a
// note is worth BANKNOTE_VALUE.
class MoneyPileTest : public StackScene {
protected:
    static constexpr int PILE_CAPACITY = 4;
    static constexpr int32_t BANKNOTE_VALUE = 9;

    RecordingHapticDevice haptics;
    ScopedService<HapticDevice> useHaptics{haptics};
    GameObject& player = Inactive("Player");
    // The pile hangs under the player, so both wake together when the constructor activates the
    // player. Its capacity of 4 puts the top slot at index 3.
    PlayerStackArea& pile =
        AddStack<PlayerStackArea>(Make("MoneyPile", player), PILE_CAPACITY + 2, PILE_CAPACITY);
    PlayerMoneyStackToInventory& transfer = player.AddComponent<PlayerMoneyStackToInventory>();

    MoneyPileTest() {
        RemoteManager::Of(world).BanknoteValue = BANKNOTE_VALUE;
        transfer.StackController = pile.Handle<StackArea>();
        transfer.ResourceData = &money;
        player.SetActive(true);
        Frames(1);
    }
};

TEST_F(MoneyPileTest, EveryNoteIsWorthTheBanknoteValueAndAFullTransferIsFelt) {
    Fill(pile, note, 3);
    transfer.TransferStacks();
    EXPECT_EQ(wallet->CountInInventory(), 3 * BANKNOTE_VALUE);
    // Comparing the whole list also proves that three notes give one haptic, not one per note.
    EXPECT_EQ(haptics.Played, std::vector<HapticTypes>{HapticTypes::Success});
}

TEST_F(MoneyPileTest, AnEmptyPileGivesNoHapticAndCreditsNothing) {
    transfer.TransferStacks();
    // The wait would expose a credit or haptic that arrives late instead of during the call.
    Seconds(0.5f);
    EXPECT_TRUE(haptics.Played.empty());
    EXPECT_EQ(wallet->CountInInventory(), 0);
}

class FullMarkerTest : public MoneyPileTest {
protected:
    static constexpr Vector3 OFFSET{0, 0.5f, 0};
    GameObject& marker = Make("MaxText");
    // Must stay declared after marker, because MakeController uses it during initialisation. The
    // base constructor has finished by then, so the pile is already active.
    MoneyMaxTextController& controller = MakeController();

    MoneyMaxTextController& MakeController() {
        marker.SetActive(false);
        GameObject& object = Inactive("MaxTextController");
        auto& made = object.AddComponent<MoneyMaxTextController>();
        made.MaxTextObject = marker.Handle();
        made.MoneyStackArea = pile.Handle<StackArea>();
        made.Offset = OFFSET;
        object.SetActive(true);
        return made;
    }
};

TEST_F(FullMarkerTest, AFullPileShowsTheMarkerAtItsTopSlotAndTakingANoteHidesIt) {
    // Three of four notes: one short of full, so the marker must stay hidden.
    Fill(pile, note, PILE_CAPACITY - 1);
    Frames(1);
    EXPECT_FALSE(marker.ActiveSelf());

    // The fourth note shows the marker at once, while its place under the slot is checked a frame
    // later.
    Fill(pile, note, 1);
    EXPECT_TRUE(marker.ActiveSelf());
    Frames(1);
    EXPECT_EQ(marker.GetTransform().Parent(), pile.Points[PILE_CAPACITY - 1].Get());
    EXPECT_EQ(marker.GetTransform().LocalPosition(), OFFSET);

    pile.GetFromStack();
    EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(FullMarkerTest, InDebugModeTheMarkerShowsAtEveryChange) {
    controller.DebugMode = true;
    // One note of four is far from full, so only the debug switch can explain the visible marker.
    // It still goes to the top slot, not to the slot of the note just added.
    Fill(pile, note, 1);
    EXPECT_TRUE(marker.ActiveSelf());
    Frames(1);
    EXPECT_EQ(marker.GetTransform().Parent(), pile.Points[PILE_CAPACITY - 1].Get());
}

TEST_F(FullMarkerTest, APileWithoutAUsableTopSlotLeavesTheMarkerWhereItIs) {
    // Clears the reference to slot 3. Filling three notes leaves that slot unneeded, and the
    // marker must then keep its initial state of having no parent.
    pile.Points[PILE_CAPACITY - 1] = Ref<Transform>();
    Fill(pile, note, PILE_CAPACITY - 1);
    controller.DebugMode = true;
    Frames(2);
    EXPECT_EQ(marker.GetTransform().Parent(), nullptr);
}

}  // namespace
}  // namespace halvorn::testing
