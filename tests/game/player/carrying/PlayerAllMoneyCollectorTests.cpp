/*
 * Exercises the collector that pays for lying and carried notes together after an animated count
 * on a label. The fixture provides a floor, a pile and an initially hidden label, and wires them
 * into the collector before activating it. Tests lay and stack notes, let them settle for half a
 * second, call CollectMoney and step time past the two-second count. They then check the credit,
 * the notes returned to the pool, the saved count and what a second call does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RichTextLabel.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/framework/MoneyFormat.h"
#include "game/player/carrying/PlayerAllMoneyCollector.h"
#include "game/services/RemoteManager.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

// Notes lying collectible on a floor, the player's money pile and the collector with its label.
class AllMoneyTest : public StackScene {
protected:
    static constexpr int32_t BANKNOTE_VALUE = 5;

    GameObject& floor = MakeFloor();
    PlayerStackArea& pile = Stack<PlayerStackArea>("MoneyPile", 10, 10, {0, 1, 0});
    RichTextLabel& label = Make("MoneyText").AddComponent<RichTextLabel>();
    // Declared after label and pile because MakeCollector takes handles to both while the members
    // are being initialised.
    PlayerAllMoneyCollector& collector = MakeCollector();

    AllMoneyTest() { RemoteManager::Of(world).BanknoteValue = BANKNOTE_VALUE; }

    GameObject& MakeFloor() {
        GameObject& made = Make("Floor");
        // A box of height 1 centred at y = -0.5 puts the floor's surface at y = 0.
        made.GetTransform().SetPosition({0, -0.5f, 0});
        made.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return made;
    }
    PlayerAllMoneyCollector& MakeCollector() {
        label.GetGameObject().SetActive(false);
        GameObject& object = Inactive("Collector");
        auto& made = object.AddComponent<PlayerAllMoneyCollector>();
        made.DroppedMoneyCount = &moneyOnTheGround;
        made.MoneyText = label.Handle<RichTextLabel>();
        made.MoneyInventoryElement = wallet->Handle<InventoryElement>();
        made.MoneyStackArea = pile.Handle<PlayerStackArea>();
        object.SetActive(true);
        return made;
    }
    // Places the notes in a row one unit apart from x = -3, so seven span -3 to 3. The leased
    // references are what CountReturned later uses to tell which notes went back.
    std::vector<Ref<ResourceObject>> Lay(int count) {
        std::vector<Ref<ResourceObject>> laid;
        for (int i = 0; i < count; ++i)
            laid.push_back(
                Spawn(note, {static_cast<float>(i) - 3.0f, 0.5f, 5}).Handle<ResourceObject>().Leased());
        return laid;
    }
    // The label's amount: the digits in front of the money icon.
    int32_t Shown() const {
        const std::string& text = label.Text();
        // An empty label gives -1, which sorts below real amounts and keeps std::stoi from
        // throwing on empty text.
        return text.empty() ? -1 : std::stoi(text.substr(0, text.find('<')));
    }
};

TEST_F(AllMoneyTest, CountsSevenLyingAndThreeCarriedNotesUpToFiftyOverTwoSecondsThenCreditsThem) {
    std::vector<Ref<ResourceObject>> lying = Lay(7);
    std::vector<Ref<ResourceObject>> carried = Fill(pile, note, 3);
    Seconds(0.5f);
    ASSERT_EQ(moneyOnTheGround.Value(), 7);

    collector.CollectMoney();
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    std::vector<int32_t> shown;
    // Stops at about 1.9 s, just before the two-second count ends, so the samples and the wallet
    // check belong to the counting phase.
    for (float t = 0; t < 1.9f; t += FRAME) {
        Frames(1);
        shown.push_back(Shown());
    }
    EXPECT_EQ(wallet->CountInInventory(), 0) << "nothing is credited while counting";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // The middle sample lies near 0.95 s, where an even count to 50 would show about 24. More than
    // 25 means the count runs ahead early and slows later.
    EXPECT_GT(shown[shown.size() / 2], 25) << "the count slows down towards its end";
    EXPECT_LT(shown[shown.size() * 3 / 4], 50);

    // Reaches about 2.05 s, just past the end of the count: (7 + 3) notes x 5 = 50.
    Seconds(0.15f);
    EXPECT_EQ(label.Text(), MoneyFormat::Default(50));
    EXPECT_EQ(wallet->CountInInventory(), 50);
    EXPECT_EQ(collector.SavedCount(), 0);
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    // Brings the time since the start to about 2.6 s, beyond the two seconds of counting plus half
    // a second of display.
    Seconds(0.55f);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf()) << "hidden half a second after the credit";
}

TEST_F(AllMoneyTest, TheNotesPaidForLeaveTheWorldSoTheyCannotBePaidTwice) {
    std::vector<Ref<ResourceObject>> lying = Lay(7);
    std::vector<Ref<ResourceObject>> carried = Fill(pile, note, 3);
    std::vector<Ref<ResourceObject>> flying = Lay(1);
    flying[0]->GetComponent<CollectibleResource>()->Collect();  // on its way into a magnet: not lying
    Seconds(0.5f);

    collector.CollectMoney();
    Seconds(2.5f);
    // The note in flight would have made this 55, so 50 shows that it was left out.
    ASSERT_EQ(wallet->CountInInventory(), 50);
    EXPECT_EQ(CountReturned(lying), 7);
    EXPECT_EQ(CountReturned(carried), 3);
    EXPECT_EQ(CountReturned(flying), 0) << "only the counted notes are taken away";
    EXPECT_EQ(pile.CountInStack, 0);
    EXPECT_EQ(moneyOnTheGround.Value(), 0);

    // With pile and ground empty, a second run must add nothing to the 50.
    collector.CollectMoney();
    Seconds(2.5f);
    EXPECT_EQ(wallet->CountInInventory(), 50);
}

TEST_F(AllMoneyTest, ASavedCountIsCollectedLaterAndAResetForgetsIt) {
    Lay(2);
    Fill(pile, note, 2);
    Seconds(0.5f);
    collector.SaveCurrentDroppedMoneyCount();
    EXPECT_EQ(collector.SavedCount(), 4);
    // Three notes remain after this, so a fresh count would pay 15; the saved four pay 20.
    pile.GetFromStack()->Despawn();
    collector.CollectMoney();
    Seconds(2.5f);
    EXPECT_EQ(wallet->CountInInventory(), 4 * BANKNOTE_VALUE) << "the remembered count is paid";

    Lay(3);
    Seconds(0.5f);
    collector.SaveCurrentDroppedMoneyCount();
    collector.ResetSavedCount();
    EXPECT_EQ(collector.SavedCount(), 0);
    EXPECT_EQ(moneyOnTheGround.Value(), 0);
}

TEST_F(AllMoneyTest, CollectingAgainWhileCountingRestartsTheCountAndPaysOnce) {
    Lay(4);
    Seconds(0.5f);
    collector.CollectMoney();
    Seconds(1.0f);
    collector.CollectMoney();
    // Now 2.5 s after the first call but 1.5 s after the second: the first count would have paid
    // at 2 s, the second is due at 3 s.
    Seconds(1.5f);
    EXPECT_EQ(wallet->CountInInventory(), 0) << "the first count was replaced";
    // Passes the second count's end at 3 s, and the total must be 4 x 5 = 20, not 40.
    Seconds(0.6f);
    EXPECT_EQ(wallet->CountInInventory(), 4 * BANKNOTE_VALUE);
}

}  // namespace
}  // namespace halvorn::testing
