/*
 * Follows a miner through whole work cycles: gather gems, carry them to the pile, unload, and
 * return. Gems come either from a mine spot, one per run, or from a cart that has to be called out
 * first. The tests wait on states and counts with a time limit instead of scripting each step, and
 * sample the miner while they wait, so that a brief excess is noticed as well as a wrong end
 * result. Capacities are set before the miner is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/game/civilians/MineYard.h"

namespace halvorn::testing {
namespace {

class WorkCycleTest : public MineYard {
protected:
    // Watches a miner frame by frame: how far east or west it went, and the most gems it carried.
    struct Watch {
        float WidestX = 0.0f;
        int32_t MostCarried = 0;
    };

    // Sampling rides on the condition that RunUntil evaluates, and comes before done(), so the
    // check that ends the wait is sampled too. The watch is only ever raised, so one passed to
    // several waits holds the extremes of them all.
    bool RunWatching(CivilianAIController& miner, Watch& watch, const std::function<bool()>& done,
                     float seconds) {
        return RunUntil(
            [&] {
                watch.WidestX = std::max(watch.WidestX, std::fabs(miner.GetTransform().Position().x));
                watch.MostCarried = std::max(watch.MostCarried, StackOf(miner).CountInStack);
                return done();
            },
            seconds);
    }
};

class MineSpotCycle : public WorkCycleTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(MineSpotCycle, MinesOneGemPerRunUntilFullThenCarriesThemRoundTheWallAndComesBack) {
    gemCapacity = GetParam();
    Mine mine = MakeMine(1);
    // Room for 40 gems, far more than one load, so the pile never holds the miner up here.
    GemDeliveryArea& pile = GemPile(40);
    CivilianAIController& miner = Miner(mine);
    int runs = 0;
    // An upper bound, not an equality: runs keeps counting over later loads, while the stack
    // starts again from nothing after each delivery.
    mine.Spots[0]->OnProcessEndAction.Subscribe([&] {
        ++runs;
        // Read after the miner's own handler: the gem of this run is on its back.
        EXPECT_LE(StackOf(miner).CountInStack, runs);
    });
    Watch watch;

    ASSERT_TRUE(RunWatching(
        miner, watch, [&] { return miner.CurrentStateIs(CivilianStates::UnloadResource); }, 30))
        << "the miner never filled its stack";
    EXPECT_EQ(runs, gemCapacity);
    EXPECT_EQ(StackOf(miner).CountInStack, gemCapacity);
    EXPECT_FALSE(mine.Spots[0]->IsOccupied()) << "a full miner gives up its spot";

    ASSERT_TRUE(RunWatching(
        miner, watch, [&] { return pile.CountInStack == gemCapacity; }, 40))
        << "the gems never reached the pile";
    EXPECT_GT(watch.WidestX, 7.5f) << "the way to the pile bends round the end of the wall";
    // Equality covers both sides: the stack did get full, and at no sampled moment held more.
    EXPECT_EQ(watch.MostCarried, gemCapacity);

    // Asks for the place as well as the state, since the state alone would not show that the miner
    // is back at its spot. Height is left out of the distance.
    ASSERT_TRUE(RunUntil(
        [&] {
            return miner.CurrentStateIs(CivilianStates::MineResource) &&
                   Vector3::Distance(Flat(miner.GetTransform().Position()), SpotAt(0)) < 0.5f;
        },
        40))
        << "the miner never came back to work";
    EXPECT_EQ(mine.Spots[0]->Worker(), &miner);
}

// With 1 the first gem already fills the stack; with 3 the miner has to repeat runs at the same
// spot.
INSTANTIATE_TEST_SUITE_P(Capacities, MineSpotCycle, ::testing::Values(1, 3));

TEST_F(WorkCycleTest, AFullGemPileHoldsTheMinerUntilThePileHasRoom) {
    Mine mine = MakeMine(1, 0.3f);
    // The pile takes three gems, exactly one load, so the first delivery fills it and the second
    // load has nowhere to go.
    GemDeliveryArea& pile = GemPile(3);
    CivilianAIController& miner = Miner(mine);
    ASSERT_TRUE(RunUntil([&] { return pile.CountInStack == 3; }, 60));
    ASSERT_TRUE(RunUntil(
        [&] { return miner.CurrentStateIs(CivilianStates::UnloadResource) && StackOf(miner).IsFull(); }, 30));
    Seconds(0.3f);
    const Vector3 waiting = miner.GetTransform().Position();
    Seconds(3.0f);
    EXPECT_TRUE(miner.CurrentStateIs(CivilianStates::UnloadResource));
    EXPECT_TRUE(Near(miner.GetTransform().Position(), waiting, 0.05f)) << "a miner at a full pile stands";
    EXPECT_EQ(StackOf(miner).CountInStack, 3);

    while (ResourceObject* item = pile.GetFromStack()) world.Pool().Return(item->GetGameObject());
    // The pile was emptied just above, so reaching three again takes the load the miner was
    // holding.
    ASSERT_TRUE(RunUntil([&] { return pile.CountInStack == 3; }, 40))
        << "the miner never went on once there was room";
    EXPECT_TRUE(RunUntil([&] { return miner.CurrentStateIs(CivilianStates::MineResource); }, 5));
}

struct CartCase {
    const char* Name;
    Vector2 Range;
    // Least and Most are both inclusive bounds on the gems the cart may bring, unlike the upper
    // end of Range.
    int32_t Least;
    int32_t Most;
};

class GemCartCycle : public WorkCycleTest, public ::testing::WithParamInterface<CartCase> {
protected:
    GemCaveController& Cart(Vector2 range) {
        GameObject& root = Make("Cart");
        // Kept inactive until its fields and child objects are in place, so the cart does not
        // start half configured.
        root.SetActive(false);
        root.GetTransform().SetPosition({0, 0, -18});
        GemCaveController& cart = root.AddComponent<GemCaveController>();
        cart.ProcessingDuration = 1.0f;
        cart.RandomGemCount = range;
        cart.GemResource = gem;
        GameObject& body = Make("MineCart", root);
        cart.MineCart = Ref<Transform>(&body.GetTransform(), body.GetHandleId());
        for (int i = 0; i < 2; ++i) cart.Gems.push_back(Make("Pile" + std::to_string(i), body).Handle());
        root.SetActive(true);
        return cart;
    }
};

TEST_P(GemCartCycle, AnEmptyCartIsCalledOutAndDrawnOneGemPerRunUntilItRollsBackIn) {
    const CartCase& c = GetParam();
    // Above the seven gems a cart can bring in these cases, so the cart runs empty before the
    // miner is full.
    gemCapacity = 10;
    GemCaveController& cart = Cart(c.Range);
    // No mine spots, which leaves the cart as the only source of gems.
    Mine mine = MakeMine(0, 0.3f, &cart);
    GemPile(40);
    CivilianAIController& miner = Miner(mine);

    ASSERT_TRUE(RunUntil([&] { return cart.IsWorking(); }, 20)) << "the miner never called the cart out";
    EXPECT_TRUE(miner.CurrentStateIs(CivilianStates::WaitResourceCart));
    EXPECT_EQ(StackOf(miner).CountInStack, 0);
    ASSERT_TRUE(RunUntil([&] { return cart.IsCartActive; }, 6));
    const int32_t begin = cart.BeginGemCount();
    EXPECT_GE(begin, c.Least);
    EXPECT_LE(begin, c.Most);

    std::vector<double> drawnAt;
    bool pileZeroHidden = false;
    int32_t remainingWhenHidden = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // begin - CurrentGemCount is the number drawn so far. With 6 at first and 4 left, two
            // are drawn, and a second time is noted if only one is on the list.
            if (static_cast<int32_t>(drawnAt.size()) < begin - cart.CurrentGemCount)
                drawnAt.push_back(world.GetTime().GameTime());
            if (!pileZeroHidden && !cart.Gems[0]->ActiveSelf()) {
                pileZeroHidden = true;
                remainingWhenHidden = cart.CurrentGemCount;
            }
            return cart.CurrentGemCount == 0;
        },
        30));
    EXPECT_EQ(StackOf(miner).CountInStack, begin);
    EXPECT_FALSE(cart.IsCartActive) << "the last gem sends the cart back in";
    EXPECT_FALSE(cart.Gems[1]->ActiveSelf());
    EXPECT_TRUE(pileZeroHidden);
    // Together these two pin the first whole count at or below half: from 7 gems the pile hides at
    // 3, since 3 <= 3.5 < 4, and from 6 also at 3.
    EXPECT_LE(static_cast<float>(remainingWhenHidden), begin / 2.0f);
    EXPECT_GT(static_cast<float>(remainingWhenHidden + 1), begin / 2.0f);
    for (size_t i = 1; i < drawnAt.size(); ++i) {
        const double gap = drawnAt[i] - drawnAt[i - 1];
        // A gap is a 0.3 s run plus a pause of 0.5 to 0.85 s. The frame allowances are there
        // because draws are only noticed once per check.
        EXPECT_GE(gap, 0.3 + 0.5 - FRAME) << "a run and a pause between gems " << i;
        EXPECT_LE(gap, 0.3 + 0.85 + 2 * FRAME) << i;
    }
    EXPECT_TRUE(RunUntil([&] { return miner.CurrentStateIs(CivilianStates::UnloadResource); }, 2));
}

// The upper end is left out, so {5, 8} gives 5 to 7. When it is not above the lower end, the first
// number is used: {6, 6} gives 6 and {7, 3} gives 7.
INSTANTIATE_TEST_SUITE_P(Ranges, GemCartCycle,
                         ::testing::Values(CartCase{"FiveToEight", {5, 8}, 5, 7},
                                           CartCase{"Empty", {6, 6}, 6, 6},
                                           CartCase{"Reversed", {7, 3}, 7, 7}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace halvorn::testing
