/*
 * Tests a single upgrade row from filling to purchase: which of its parts are shown, what it
 * charges and what it saves. SetData loads the upgrade's level from the save and sets the price
 * from cost and multiplier. After that the row reacts to the wallet, to level changes and to its
 * buy button. A purchase takes the money first and raises the level second, so a level that cannot
 * rise has to lead to a refund.
 */
#include "game/economy/upgrades/UpgradeableRowUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "tests/game/economy/upgrades/UpgradeTestWorld.h"

namespace halvorn {
namespace {

class UpgradeableRowTest : public testing::UpgradeTestWorld {
protected:
    UpgradableSo& speed = MakeUpgrade("Speed", 5);
    // Declared after speed but not yet filled; each test calls SetData when its save and upgrade
    // are ready.
    UpgradeableRowUI& row = MakeRow();

    bool Shown(const std::string& part) { return Part(row, part).ActiveSelf(); }
};

TEST_F(UpgradeableRowTest, TheRowOffersOnlyWhatCanBeBoughtNow) {
    struct Case {
        const char* Name;
        int32_t Level;
        int32_t BaseLevel;
        int32_t Wallet;
        bool Buy, WatchAd, Locked, Unlocked, Maxed;
    };
    speed.IsLockByBaseLevel = true;
    // This entry stops the upgrade at level 3 until the base level is 2, while level 2 can still
    // be bought at base level 1.
    speed.LockByBaseLevel = {{3, 2}};
    // At level 2 the price is 100 + 10 = 110, so a wallet of 110 can buy and one of 109 gets the
    // advert. A lock or the maximum hides both offers, whatever the wallet holds.
    const Case cases[] = {
        {"affordable", 2, 1, 500, true, false, false, true, false},
        {"just affordable", 2, 1, 110, true, false, false, true, false},
        {"too dear", 2, 1, 109, false, true, false, true, false},
        {"gated by the base level", 3, 1, 500, false, false, true, false, false},
        {"gate reached", 3, 2, 500, true, false, false, true, false},
        {"at the maximum", 5, 2, 500, false, false, false, false, true},
        {"at the maximum without money", 5, 2, 0, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        baseLevel.SetValue(c.BaseLevel);
        // The level goes in through the save because SetData loads it from there.
        world.Save().SetInt(speed.SaveKey(), c.Level);
        row.SetData(&speed, 1.0f);
        SetWallet(c.Wallet);
        EXPECT_EQ(Shown("Buy"), c.Buy);
        EXPECT_EQ(Shown("WatchAd"), c.WatchAd);
        EXPECT_EQ(Shown("Locked"), c.Locked);
        EXPECT_EQ(Shown("Unlocked"), c.Unlocked);
        EXPECT_EQ(Shown("Maxed"), c.Maxed);
        // The button counts as offered also when only the advert is shown.
        EXPECT_EQ(BuyOf(row).IsOffered(), c.Buy || c.WatchAd);
    }
}

TEST_F(UpgradeableRowTest, BuyingChargesThePriceSavesTheLevelAndShowsTheNextPrice) {
    row.SetData(&speed, 1.0f);
    SetWallet(250);
    EXPECT_EQ(TextOf(row, "Name"), "Speed name");
    EXPECT_EQ(TextOf(row, "Level"), "LEVEL 1");
    EXPECT_EQ(TextOf(row, "Buy"), "100");

    ASSERT_TRUE(PressBuy(row));

    EXPECT_EQ(speed.Level(), 2);
    EXPECT_EQ(wallet.CountInInventory(), 150);
    // The key is the upgrade's UniqueSaveKey followed by "_Level".
    EXPECT_EQ(world.Save().GetInt("Speed_Level"), 2) << "saved in the frame the money left";
    EXPECT_EQ(TextOf(row, "Level"), "LEVEL 2");
    EXPECT_EQ(TextOf(row, "Buy"), "110");
    EXPECT_EQ(BuyOf(row).Amount(), 110);
}

TEST_F(UpgradeableRowTest, APurchaseThatCannotLevelUpHandsTheMoneyBack) {
    speed.IsLockByBaseLevel = true;
    speed.LockByBaseLevel = {{1, 2}};
    // With the entry {1, 2}, level 1 is locked at base level 1, so the base is raised first to get
    // the row to offer a sale.
    baseLevel.SetValue(2);
    row.SetData(&speed, 1.0f);
    SetWallet(500);
    ASSERT_TRUE(Shown("Buy"));
    // The base level drops (the player went back to an earlier base); the row is not told.
    baseLevel.SetValue(1);
    LogCapture log;

    // The press still succeeds, because the button took the 100 before the row found that the
    // level could not rise.
    EXPECT_TRUE(PressBuy(row));

    EXPECT_EQ(wallet.CountInInventory(), 500);
    EXPECT_EQ(speed.Level(), 1);
    // A failed purchase must not write a level to the save either.
    EXPECT_FALSE(world.Save().HasKey("Speed_Level"));
    EXPECT_FALSE(Shown("Buy"));
    EXPECT_TRUE(Shown("Locked"));
    EXPECT_TRUE(log.Contains("the price goes back"));
}

TEST_F(UpgradeableRowTest, AnUpgradeMaxedElsewhereIsNoLongerForSale) {
    row.SetData(&speed, 1.0f);
    SetWallet(500);
    ASSERT_TRUE(Shown("Buy"));

    speed.UpgradeToMax(world.Save());

    EXPECT_FALSE(Shown("Buy"));
    EXPECT_FALSE(BuyOf(row).IsOffered());
    EXPECT_EQ(TextOf(row, "Level"), "MAX");
    // No price was taken this time, so nothing may be handed back: the wallet has to stay at 500
    // and the level at 5.
    row.BuySuccessful();  // a response list could still call it
    EXPECT_EQ(speed.Level(), 5);
    EXPECT_EQ(wallet.CountInInventory(), 500);
}

TEST_F(UpgradeableRowTest, FillingLoadsTheSavedLevel) {
    world.Save().SetInt("Speed_Level", 4);
    row.SetData(&speed, 1.0f);
    EXPECT_EQ(speed.Level(), 4);
    EXPECT_EQ(TextOf(row, "Level"), "LEVEL 4");
}

TEST_F(UpgradeableRowTest, ThePriceIsTheCostTimesTheMultiplierTruncated) {
    struct Case {
        double Cost;
        float Multiplier;
        int32_t Price;
    };
    // 99.9 becomes 99 and not 100, since the fraction is cut off. Products outside the int32_t
    // range stop at its limits, because converting them directly would be undefined in C++.
    const Case cases[] = {
        {100, 1.25f, 125},
        {99.9, 1.0f, 99},
        {100, 0.5f, 50},
        {1e12, 1.0f, std::numeric_limits<int32_t>::max()},
        {-1e12, 1.0f, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cost);
        speed.CostDetails = Linear(c.Cost, 0);
        row.SetData(&speed, c.Multiplier);
        EXPECT_EQ(row.GetCost(), c.Price);
    }
}

TEST_F(UpgradeableRowTest, ADestroyedRowSavesItsValue) {
    world.Save().SetInt("Speed_Level", 3);
    row.SetData(&speed, 1.0f);
    // With the key removed, the 3 found at the end can only come from the row being destroyed.
    world.Save().DeleteKey("Speed_Level");

    world.Destroy(row.GetGameObject());
    Frames(1);

    // The default of -1 tells a missing entry apart from a saved level.
    EXPECT_EQ(world.Save().GetInt("Speed_Level", -1), 3);
}

}  // namespace
}  // namespace halvorn
