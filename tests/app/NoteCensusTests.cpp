/*
 * Follows money notes from a pile on the player's back to the wallet and checks that none is lost
 * or credited twice, even when the delivery is disturbed. Delivery builds the player, the pile and
 * the transfer on top of StackScene. Its one parameterised test fills the pile, starts the
 * transfer, disturbs it as the case says and then takes a NoteCensus after each frame until the
 * transfer is over. At the end the census, the pile's own counter and the wallet must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/NoteCensus.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/StackToInventoryTransfer.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

class WalletTransfer : public StackToInventoryTransfer {
public:
    void TransferStacks() override { StartTransfer(); }
};

enum class Interruption { None, MoreNotesArrive, TransferStopped, PlayerRunsOff, DeliveredTwice };

struct DeliveryCase {
    const char* Name;
    int Notes;
    Interruption During;
};

const DeliveryCase CASES[] = {
    {"OneNote", 1, Interruption::None},
    {"FiveNotes", 5, Interruption::None},
    {"AFullPile", 30, Interruption::None},
    {"NotesCollectedWhileItEmpties", 12, Interruption::MoreNotesArrive},
    {"StoppedMidway", 12, Interruption::TransferStopped},
    {"RunningOffWhileTheyFly", 30, Interruption::PlayerRunsOff},
    {"ASecondDeliveryWhileTheFirstFlies", 8, Interruption::DeliveredTwice},
};

// The player as the base has it: the money pile on its back and the transfer to the wallet on its root,
// so the notes waiting their turn ride on the player.
class Delivery : public StackScene, public ::testing::WithParamInterface<DeliveryCase> {
protected:
    // These three are initialised in the order of their declaration, and the later ones use those
    // before them, so the order must stay.
    GameObject& player = Make("Player");
    PlayerStackArea& pile = PileOnTheBack();
    WalletTransfer& transfer = TransferOnTheRoot();

    PlayerStackArea& PileOnTheBack() {
        GameObject& back = Make("MoneyPile", player);
        back.GetTransform().SetLocalPosition({0, 1.3f, -0.75f});
        return AddStack<PlayerStackArea>(back, 30, 30);
    }
    WalletTransfer& TransferOnTheRoot() {
        // Switched off while the component is added, so that both fields are set before the player
        // becomes active again.
        player.SetActive(false);
        auto& made = player.AddComponent<WalletTransfer>();
        made.StackController = pile.Handle<StackArea>();
        made.ResourceData = &money;
        player.SetActive(true);
        Frames(1);
        return made;
    }

    // Every note out of the pool is somewhere a note belongs, and none is lost.
    void ExpectAllAccountedFor(const char* when, int expectedInStack) {
        const NoteCensus census = NoteCensus::Take(world);
        EXPECT_EQ(census.StrayCount(), 0) << when;
        for (const ResourceObject* stray : census.Strays) {
            const Transform* parent = stray->GetTransform().Parent();
            ADD_FAILURE() << when << ": a note hangs under "
                          << (parent != nullptr ? parent->GetGameObject().Name() : std::string("nothing"));
        }
        EXPECT_EQ(census.InStack, expectedInStack) << when;
        EXPECT_EQ(census.InStack, pile.CountInStack) << when;
    }
};

TEST_P(Delivery, EveryNoteEndsInThePoolOrThePileAndTheWalletGetsEachOnce) {
    const DeliveryCase& c = GetParam();
    Fill(pile, note, c.Notes);
    Seconds(0.6f);
    ExpectAllAccountedFor("before the delivery", c.Notes);

    // The credit stays at the starting number in every case, as notes that arrive during the
    // flight are not part of it. With 12 notes and 4 more on the way, 12 are credited and 4 stay.
    int expectedCredit = c.Notes;
    int staying = 0;
    transfer.TransferStacks();
    switch (c.During) {
        case Interruption::None:
            break;
        case Interruption::MoreNotesArrive:
            Frames(3);
            Fill(pile, note, 4);
            staying = 4;
            break;
        case Interruption::TransferStopped:
            Frames(4);
            // One frame switched off in the middle of the transfer must not cost a note: all 12
            // are still expected in the wallet.
            player.SetActive(false);
            Frames(1);
            player.SetActive(true);
            break;
        case Interruption::PlayerRunsOff:
            // Moves the player by 0.2 along x each frame, up to 5.8, while the notes are on their
            // way.
            for (int i = 0; i < 30; ++i) {
                player.GetTransform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
                Frames(1);
            }
            break;
        case Interruption::DeliveredTwice:
            Frames(5);
            Fill(pile, note, 3);
            Frames(2);
            transfer.TransferStacks();  // refused while the first runs: the three stay on the back
            staying = 3;
            break;
    }
    // The limit of 600 frames keeps a transfer that never ends from hanging the test.
    for (int frame = 0; frame < 600 && transfer.IsTransferring(); ++frame) {
        Frames(1);
        const NoteCensus census = NoteCensus::Take(world);
        ASSERT_EQ(census.StrayCount(), 0) << "mid-flight, frame " << frame;
    }
    Seconds(2.0f);
    ExpectAllAccountedFor("after the delivery", staying);
    EXPECT_EQ(wallet->CountInInventory(), expectedCredit);
    EXPECT_EQ(NoteCensus::Take(world).InPlay(), staying) << "the rest went back to the pool";
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Delivery, ::testing::ValuesIn(CASES),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace halvorn::testing
