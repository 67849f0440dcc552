/*
 * Moves piles of notes into the player's wallet and watches the money and the notes separately:
 * the money is credited in one step when a transfer starts, while the notes leave over later
 * frames. The fixture builds one pile and one transfer on an active node, and tests start a
 * transfer, step frames, then read the wallet count, the pile count and the notes returned to the
 * pool. The transfer needs one frame of its own before it is started, because it finds the wallet
 * there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

// A transfer with the default worth per item: its type's Value.
class ItemValueTransfer : public StackToInventoryTransfer {
public:
    void TransferStacks() override { StartTransfer(); }
};

class TransferTest : public StackScene {
protected:
    static constexpr int32_t NOTE_VALUE = 7;

    // Declared before the transfer because members are initialised in this order and
    // MakeTransfer() takes a handle to the pile.
    PlayerStackArea& pile = Stack<PlayerStackArea>("MoneyPile", 20, 20);
    ItemValueTransfer& transfer = MakeTransfer();

    ItemValueTransfer& MakeTransfer() {
        money.Value = NOTE_VALUE;
        GameObject& home = Inactive("Home");
        home.GetTransform().SetPosition({0, 0, -5});
        auto& made = home.AddComponent<ItemValueTransfer>();
        made.StackController = pile.Handle<StackArea>();
        made.ResourceData = &money;
        // Activated after both fields are set, so the component starts with its pile and resource
        // in place.
        home.SetActive(true);
        Frames(1);  // its first frame, where it finds the wallet
        return made;
    }
    // Runs frames of `frameSeconds` until the transfer is over, noting for each item the game time at which
    // it set off for the transfer's node.
    std::vector<double> SendTimes(const std::vector<Ref<ResourceObject>>& items, float frameSeconds) {
        // Minus one marks an item not yet seen leaving, which keeps the first sighting from being
        // overwritten by later frames.
        std::vector<double> sent(items.size(), -1.0);
        auto look = [&] {
            for (size_t i = 0; i < items.size(); ++i) {
                const ResourceObject* item = items[i].Get();
                // An item has set off once it is detached from its parent in the pile; one that no
                // longer exists counts too.
                const bool left = item == nullptr || item->GetTransform().Parent() == nullptr;
                if (sent[i] < 0 && left) sent[i] = world.GetTime().GameTime();
            }
        };
        // Looks before the first frame as well, so a note sent by the starting call itself gets
        // that time.
        look();
        // The frame limit ends the loop if a transfer never finishes; at 0.001 s a frame it allows
        // five seconds.
        for (int frame = 0; frame < 5000 && transfer.IsTransferring(); ++frame) {
            Frames(1, frameSeconds);
            look();
        }
        return sent;
    }
};

TEST_F(TransferTest, CreditsTheWholePileAtOnceThenSendsTheNotesEverFasterFromTheTop) {
    std::vector<Ref<ResourceObject>> notes = Fill(pile, note, 12);
    Seconds(0.5f);
    const int32_t before = wallet->CountInInventory();

    transfer.TransferStacks();
    EXPECT_EQ(wallet->CountInInventory(), before + 12 * NOTE_VALUE) << "all of it, before a note moves";
    EXPECT_EQ(pile.CountInStack, 0);
    EXPECT_TRUE(transfer.IsTransferring());

    // Frames of one millisecond keep the measuring error below the 0.0015 tolerance used for the
    // gaps.
    std::vector<double> sent = SendTimes(notes, 0.001f);
    // From the top: the last note that joined leaves first.
    const std::vector<double> gaps = {0.1, 0.095, 0.089, 0.0818, 0.0732, 0.0628, 0.0504, 0.0354, 0.0175};
    for (size_t k = 0; k < gaps.size(); ++k) {
        SCOPED_TRACE("gap after note " + std::to_string(k + 1));
        // For k = 0 this is the time between notes[11], the top one, and notes[10]; for k = 8 it
        // is between notes[3] and notes[2].
        EXPECT_NEAR(sent[10 - k] - sent[11 - k], gaps[k], 0.0015);
    }
    EXPECT_EQ(sent[1], sent[2]) << "from the tenth note on, the rest leave in the same frame";
    EXPECT_EQ(sent[0], sent[2]);
    EXPECT_FALSE(transfer.IsTransferring());
    // Still 84 more than before: notes arriving later must not be credited a second time.
    EXPECT_EQ(wallet->CountInInventory(), before + 12 * NOTE_VALUE);

    Seconds(1.0f);
    EXPECT_EQ(CountReturned(notes), 12) << "every note flew home and went back to the pool";
}

TEST_F(TransferTest, ASecondTransferWaitsForTheFirstToSendEverything) {
    Fill(pile, note, 3);
    transfer.TransferStacks();
    Frames(2);
    std::vector<Ref<ResourceObject>> late = Fill(pile, note, 2);
    // Called while the first three notes are being sent, so it must change nothing: the wallet
    // stays at 21 and the two late notes stay in the pile.
    transfer.TransferStacks();
    EXPECT_EQ(wallet->CountInInventory(), 3 * NOTE_VALUE);
    EXPECT_EQ(pile.CountInStack, 2);

    Seconds(0.5f);
    ASSERT_FALSE(transfer.IsTransferring());
    transfer.TransferStacks();
    EXPECT_EQ(wallet->CountInInventory(), 5 * NOTE_VALUE);
}

TEST_F(TransferTest, StoppingMidwayKeepsTheCreditAndSendsTheWaitingNotesBackToThePool) {
    std::vector<Ref<ResourceObject>> notes = Fill(pile, note, 6);
    transfer.TransferStacks();
    Frames(3);
    transfer.GetGameObject().SetActive(false);
    EXPECT_FALSE(transfer.IsTransferring());
    EXPECT_EQ(wallet->CountInInventory(), 6 * NOTE_VALUE);
    // Six notes were credited and at most one is in the air, so at least five must be back as soon
    // as the node is disabled.
    EXPECT_GE(CountReturned(notes), 5) << "only the note that already set off may still be flying";
    Seconds(1.0f);
    EXPECT_EQ(CountReturned(notes), 6);

    transfer.GetGameObject().SetActive(true);
    Fill(pile, note, 1);
    transfer.TransferStacks();
    // Six notes from the stopped transfer and one new one make 49, so stopping neither took credit
    // back nor blocked the next start.
    EXPECT_EQ(wallet->CountInInventory(), 7 * NOTE_VALUE) << "a new transfer can start";
}

TEST_F(TransferTest, WithoutAnInventoryForTheTypeThePileKeepsItsNotes) {
    ResourceSo& ore = *assets.Create<ResourceSo>("economy/Ore");
    GameObject& mine = Inactive("Mine");
    auto& oreTransfer = mine.AddComponent<ItemValueTransfer>();
    oreTransfer.StackController = pile.Handle<StackArea>();
    oreTransfer.ResourceData = &ore;
    mine.SetActive(true);
    Frames(1);
    Fill(pile, note, 2);

    LogCapture log;
    oreTransfer.TransferStacks();
    EXPECT_FALSE(oreTransfer.IsTransferring());
    // The missing wallet has to be noticed before the pile is emptied, or the notes would be gone
    // without any credit.
    EXPECT_EQ(pile.CountInStack, 2);
    EXPECT_EQ(wallet->CountInInventory(), 0);
    EXPECT_TRUE(log.Contains("no inventory element"));
}

}  // namespace
}  // namespace halvorn::testing
