/*
 * Checks how an upgrade turns its level into a value and a price, and how that level moves through
 * buying, saving, loading and reset. The first test feeds bare IncrementalValue tables built by
 * the three helpers; the rest share a fixture with one upgrade in a test world and that world's
 * save store. Listeners write down what the store or the analytics sink holds at the moment they
 * are called, which is how the tests pin the order of event, save, report and change notice. The
 * last test builds an upgrade from JSON.
 */
#include "game/economy/UpgradableSo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/save/SaveStore.h"
#include "engine/services/AnalyticsSink.h"
#include "game/economy/RegisterEconomyTypes.h"
#include "game/economy/resources/ResourceSo.h"
#include "game/framework/GameEvent.h"
#include "game/framework/IntRef.h"
#include "game/framework/RegisterFrameworkTypes.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Level 1 gives the base and each further level adds one increment: 3 + 0.5 * (3 - 1) = 4.0 at
// level 3. Level 0 is not clamped, hence 2.5.
IncrementalValue Linear(double base, double increment) {
    IncrementalValue table;
    table.UseType = IncrementType::Linear;
    table.BaseValueLinear = base;
    table.IncrementLinear = increment;
    return table;
}

IncrementalValue Exponential(double base, double factor) {
    IncrementalValue table;
    table.UseType = IncrementType::Exponential;
    table.BaseValueExpo = base;
    table.IncrementExpo = factor;
    return table;
}

// Level 1 reads the first entry, so the index is one less than the level, held inside the list. An
// empty list yields 0.
IncrementalValue Manual(std::vector<double> values) {
    IncrementalValue table;
    table.UseType = IncrementType::ManualEntry;
    table.ManualValues = std::move(values);
    return table;
}

TEST(IncrementalValueTest, EachRuleTurnsALevelIntoAValue) {
    struct Case {
        const char* Name;
        IncrementalValue Table;
        int32_t Level;
        double Expected;
    };
    // The INT32_MIN row guards the index arithmetic: taking 1 from it overflows, so the level must
    // be clamped or widened before the subtraction.
    const Case cases[] = {
        {"linear level 1", Linear(3, 0.5), 1, 3.0},
        {"linear level 2", Linear(3, 0.5), 2, 3.5},
        {"linear level 3", Linear(3, 0.5), 3, 4.0},
        {"linear level 0 goes below the base", Linear(3, 0.5), 0, 2.5},
        {"manual level 1", Manual({5, 7, 9}), 1, 5.0},
        {"manual level 2", Manual({5, 7, 9}), 2, 7.0},
        {"manual past the list repeats the last entry", Manual({5, 7, 9}), 7, 9.0},
        {"manual level 0 gives the first entry", Manual({5, 7, 9}), 0, 5.0},
        {"manual far below 1 gives the first entry", Manual({5, 7, 9}), INT32_MIN, 5.0},
        {"manual far above gives the last entry", Manual({5, 7, 9}), INT32_MAX, 9.0},
        {"an empty manual list gives 0", Manual({}), 3, 0.0},
        {"exponential level 1", Exponential(10, 1.5), 1, 10.0},
        {"exponential level 2", Exponential(10, 1.5), 2, 30.0},
        {"exponential level 3: 67.5 rounds to the even 68", Exponential(10, 1.5), 3, 68.0},
        {"exponential level 4", Exponential(10, 1.5), 4, 135.0},
        {"exponential level 5: 253.125", Exponential(10, 1.5), 5, 253.0},
        {"exponential 2.5 rounds down to the even 2", Exponential(0.5, 1), 5, 2.0},
        {"exponential 1.5 rounds up to the even 2", Exponential(0.5, 1), 3, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.Table.GetValueOnLevel(c.Level), c.Expected) << c.Name;
    }
}

// Gives each test a fresh upgrade at level 1 whose value is 4 plus 0.25 per further level and
// whose price runs 10, 30, 68, 135. The counter is subscribed here, ahead of the listeners a test
// adds, and counts change notices, not levels gained.
class UpgradableSoTest : public testing::WorldTest {
protected:
    UpgradableSo& upgrade = *world.Assets().Create<UpgradableSo>("upgrades/PlayerSpeed");
    SaveStore& store = world.Save();
    int levelChanges = 0;

    UpgradableSoTest() {
        upgrade.UniqueSaveKey = "PlayerSpeed";
        upgrade.ValueDetails = Linear(4, 0.25);
        upgrade.CostDetails = Exponential(10, 1.5);
        upgrade.OnLevelChanged.Subscribe([this] { ++levelChanges; });
    }
};

TEST_F(UpgradableSoTest, ValueAndPriceFollowTheLevel) {
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_DOUBLE_EQ(upgrade.CurrentValue(), 4.0);
    EXPECT_DOUBLE_EQ(upgrade.UpgradeCost(), 10.0);
    upgrade.SetLevel(3);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_DOUBLE_EQ(upgrade.CurrentValue(), 4.5);
    EXPECT_DOUBLE_EQ(upgrade.BaseValue(), 4.0);
    EXPECT_DOUBLE_EQ(upgrade.GetValueOnLevel(5), 5.0);
    EXPECT_DOUBLE_EQ(upgrade.UpgradeCost(), 68.0) << "the price of going from 3 to 4";
    EXPECT_DOUBLE_EQ(upgrade.UpgradeCostAtLevel(4), 135.0);
}

TEST_F(UpgradableSoTest, UpgradeRaisesTheEventSavesAndThenTellsTheReaders) {
    GameEvent& upgraded = *world.Assets().Create<GameEvent>("events/Upgraded");
    upgrade.UpgradeEvent = &upgraded;
    std::vector<std::string> order;
    // The store still answers 0, its default for a missing key, when the event is raised, and 2
    // when OnLevelChanged fires. So the save falls between the two: a listener of OnLevelChanged
    // can read the new level from the store, a listener of the event cannot.
    upgraded.OnEventRaised.Subscribe(
        [&] { order.push_back("event saved " + std::to_string(store.GetInt("PlayerSpeed_Level"))); });
    upgrade.OnLevelChanged.Subscribe(
        [&] { order.push_back("changed saved " + std::to_string(store.GetInt("PlayerSpeed_Level"))); });

    upgrade.Upgrade(store);

    EXPECT_EQ(upgrade.Level(), 2);
    EXPECT_EQ(store.GetInt("PlayerSpeed_Level", -1), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"event saved 0", "changed saved 2"}));
}

TEST_F(UpgradableSoTest, UpgradeAtTheMaximumChangesNothing) {
    GameEvent& upgraded = *world.Assets().Create<GameEvent>("events/Upgraded");
    upgrade.UpgradeEvent = &upgraded;
    int raises = 0;
    upgraded.OnEventRaised.Subscribe([&] { ++raises; });
    upgrade.MaximumLevel = 3;
    upgrade.Upgrade(store);
    upgrade.Upgrade(store);
    EXPECT_TRUE(upgrade.IsMaxedOut());
    // The key goes straight from the store rather than through DeleteSave, which would switch
    // saving off and hide an unwanted write. With the counters back at zero, whatever the two
    // calls at the maximum do shows up below.
    store.DeleteKey(upgrade.SaveKey());
    raises = 0;
    levelChanges = 0;
    RecordingAnalyticsSink analytics;
    ScopedService<AnalyticsSink> useAnalytics(analytics);

    upgrade.Upgrade(store);
    upgrade.UpgradeToMax(store);

    EXPECT_EQ(upgrade.Level(), 3);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_FALSE(store.HasKey("PlayerSpeed_Level"));
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(UpgradableSoTest, UpgradeToMaxJumpsOnceAndResetGoesBackToLevelOne) {
    GameEvent& upgraded = *world.Assets().Create<GameEvent>("events/Upgraded");
    upgrade.UpgradeEvent = &upgraded;
    int raises = 0;
    upgraded.OnEventRaised.Subscribe([&] { ++raises; });
    // Going from 1 to 12 is a single change, so event and notice come once rather than eleven
    // times. The default level of 3 differs from 1 to show which of them a reset picks.
    upgrade.MaximumLevel = 12;
    upgrade.DefaultLevel = 3;

    upgrade.UpgradeToMax(store);
    EXPECT_EQ(upgrade.Level(), 12);
    EXPECT_TRUE(upgrade.IsMaxedOut());
    EXPECT_EQ(store.GetInt("PlayerSpeed_Level"), 12);
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(levelChanges, 1);

    upgrade.ResetData(store);
    EXPECT_EQ(upgrade.Level(), 1) << "level 1, not the default level";
    EXPECT_EQ(store.GetInt("PlayerSpeed_Level"), 1);
    EXPECT_EQ(raises, 1) << "a reset is no upgrade";
    EXPECT_EQ(levelChanges, 2);
}

TEST_F(UpgradableSoTest, EveryLevelChangeButLoadingIsReportedWithTheBaseLevelAndTheNewLevel) {
    IntRef& baseLevel = *world.Assets().Create<IntRef>("base/Level");
    baseLevel.SetValue(4);
    upgrade.CurrentGameLevel = &baseLevel;
    upgrade.MaximumLevel = 9;
    RecordingAnalyticsSink analytics;
    ScopedService<AnalyticsSink> useAnalytics(analytics);
    std::vector<std::string> changedAfterReport;
    // Stores how many reports the sink already has at each notice; a change told to the readers
    // before its report would show a number one too low.
    upgrade.OnLevelChanged.Subscribe(
        [&] { changedAfterReport.push_back(std::to_string(analytics.Events.size())); });

    // The level runs 2 by loading, 3 by upgrade, 9 at the maximum and 1 after the reset, so four
    // notices stand against three reports.
    store.SetInt("PlayerSpeed_Level", 2);
    upgrade.Load(store);
    upgrade.Upgrade(store);
    upgrade.UpgradeToMax(store);
    upgrade.ResetData(store);

    ASSERT_EQ(analytics.Events.size(), 3u);
    const int64_t toLevels[] = {3, 9, 1};
    for (size_t i = 0; i < 3; ++i) {
        const AnalyticsEvent& event = analytics.Events[i];
        EXPECT_EQ(event.Kind, AnalyticsKind::Custom);
        EXPECT_EQ(event.Name, "PlayerSpeed_upgraded");
        // Level carries the value of CurrentGameLevel, here 4; the upgrade's own new level travels
        // in the toLevel parameter.
        EXPECT_EQ(event.Level, 4);
        ASSERT_EQ(event.Parameters.size(), 1u);
        EXPECT_EQ(event.Parameters[0].first, "toLevel");
        EXPECT_EQ(event.Parameters[0].second, AnalyticsValue(toLevels[i])) << i;
    }
    EXPECT_EQ(changedAfterReport, (std::vector<std::string>{"0", "1", "2", "3"}))
        << "the load reports nothing; each change is reported before the readers hear of it";
}

TEST_F(UpgradableSoTest, TheLevelIsSavedUnderTheUniqueKeyAndLoadedWithTheDefaultLevel) {
    EXPECT_EQ(upgrade.SaveKey(), "PlayerSpeed_Level");
    upgrade.DefaultLevel = 2;
    upgrade.Load(store);
    EXPECT_EQ(upgrade.Level(), 2) << "nothing saved yet";
    EXPECT_FALSE(store.HasKey("PlayerSpeed_Level")) << "loading writes nothing";

    store.SetInt("PlayerSpeed_Level", 7);
    upgrade.Load(store);
    EXPECT_EQ(upgrade.Level(), 7);
    EXPECT_EQ(levelChanges, 2) << "each load that changed the level told the readers";
    upgrade.Load(store);
    EXPECT_EQ(levelChanges, 2) << "a load that finds the same level changes nothing";

    upgrade.SetLevel(9);
    upgrade.Save(store);
    EXPECT_EQ(store.GetInt("PlayerSpeed_Level"), 9);
}

TEST_F(UpgradableSoTest, DeleteSaveWipesTheKeyAndKeepsItWiped) {
    upgrade.Upgrade(store);
    ASSERT_TRUE(store.HasKey("PlayerSpeed_Level"));

    upgrade.DeleteSave(store);
    EXPECT_FALSE(store.HasKey("PlayerSpeed_Level"));
    EXPECT_EQ(upgrade.Level(), 2) << "the level in memory stays until the next start";

    // An upgrade normally writes the new level, and Save writes it outright; after DeleteSave both
    // must leave the store alone while the level itself still rises.
    upgrade.Upgrade(store);
    upgrade.Save(store);
    EXPECT_EQ(upgrade.Level(), 3);
    EXPECT_FALSE(store.HasKey("PlayerSpeed_Level")) << "saving stays off for the rest of the run";
}

TEST_F(UpgradableSoTest, ASavedLevelOutsideTheTableReadsAsItsNearestEndAndIsLogged) {
    upgrade.MaximumLevel = 20;
    struct Case {
        int32_t Saved;
        int32_t Loaded;
        bool Logged;
    };
    // The loaded level is held between 0 and MaximumLevel. Both ends are accepted silently: 0
    // stays 0 although a new upgrade starts at 1, and 20 stays 20, while -4 and 21 are pulled to
    // the nearer end with a warning.
    const Case cases[] = {
        {-4, 0, true}, {0, 0, false}, {20, 20, false}, {21, 20, true}, {INT32_MAX, 20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Saved);
        // A fresh key each time: the store logs a bad key once per run.
        upgrade.UniqueSaveKey = "Speed" + std::to_string(c.Saved);
        store.SetInt(upgrade.SaveKey(), c.Saved);
        LogCapture log;
        upgrade.Load(store);
        EXPECT_EQ(upgrade.Level(), c.Loaded);
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.Logged);
        EXPECT_TRUE(std::isfinite(upgrade.CurrentValue()));
    }
}

TEST_F(UpgradableSoTest, AnEmptySaveKeyIsReportedWhenLoading) {
    upgrade.UniqueSaveKey.clear();
    LogCapture log;
    upgrade.Load(store);
    EXPECT_TRUE(log.Contains("upgrades/PlayerSpeed has no UniqueSaveKey"));
}

TEST_F(UpgradableSoTest, GatesGiveTheBaseLevelEachUpgradeLevelNeeds) {
    upgrade.IsLockByBaseLevel = true;
    upgrade.LockByBaseLevel = {{5, 2}, {10, 3}};
    // One entry per level, from level 1. Levels 1 to 4 need base level 1, levels 5 and 6 need 2,
    // and from 7 on the answer is 3, so the second gate's base level applies before its own level
    // 10 is reached. Beyond the last gate the requirement stays at 3.
    const int32_t expected[] = {1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    for (int32_t level = 1; level <= 13; ++level) {
        EXPECT_EQ(upgrade.RequiredBaseLevelAtLevel(level), expected[level - 1]) << "level " << level;
    }
    EXPECT_EQ(upgrade.RequiredBaseLevelAtLevel(INT32_MIN), 1);
    EXPECT_EQ(upgrade.RequiredBaseLevelAtLevel(INT32_MAX), 3);

    upgrade.LockByBaseLevel.clear();
    EXPECT_EQ(upgrade.RequiredBaseLevelAtLevel(12), 0) << "gated without a single gate";
    upgrade.IsLockByBaseLevel = false;
    EXPECT_EQ(upgrade.RequiredBaseLevelAtLevel(12), 0) << "ungated";
}

TEST_F(UpgradableSoTest, AnUpgradeIsBuyableOnceTheBaseLevelIsReached) {
    IntRef& baseLevel = *world.Assets().Create<IntRef>("base/Level");
    baseLevel.SetValue(1);
    upgrade.CurrentGameLevel = &baseLevel;
    upgrade.IsLockByBaseLevel = true;
    upgrade.LockByBaseLevel = {{5, 2}, {10, 3}};
    // Level 5 needs base level 2, so it opens when the base level goes from 1 to 2; level 7 needs
    // 3 and is closed again at 2.
    upgrade.SetLevel(5);
    EXPECT_FALSE(upgrade.IsBuyable());
    baseLevel.SetValue(2);
    EXPECT_TRUE(upgrade.IsBuyable());
    upgrade.SetLevel(7);
    EXPECT_FALSE(upgrade.IsBuyable());

    // The level is still 7 with its gates in place, so a missing base level blocks the purchase.
    // Dropping the gates brings the requirement to 0, which holds without a base level.
    upgrade.CurrentGameLevel = nullptr;
    EXPECT_FALSE(upgrade.IsBuyable()) << "without a base level only ungated levels can be bought";
    upgrade.LockByBaseLevel.clear();
    EXPECT_TRUE(upgrade.IsBuyable()) << "marked as gated, but with no gate to wait for";
    upgrade.IsLockByBaseLevel = false;
    EXPECT_TRUE(upgrade.IsBuyable());
}

TEST_F(UpgradableSoTest, ContentFillsEveryFieldByItsDataName) {
    TypeRegistry registry;
    RegisterFrameworkTypes(registry);
    RegisterEconomyTypes(registry);
    ContentReport report;
    // A file's path without data/ and .json becomes its asset name, so data/base/Level.json
    // answers to asset:base/Level.
    ContentLoader(world, registry)
        .LoadLibrary(
            {{"data/base/Level.json", R"({"type": "IntRef", "fields": {"Value": 4}})"},
             {"data/events/Upgraded.json", R"({"type": "GameEvent"})"},
             {"data/economy/Money.json", R"({"type": "ResourceSo", "fields": {"SaveKey": "Money"}})"},
             {"data/upgrades/Health.json", R"({"type": "UpgradableSo", "fields": {
                          "ResourceType": "asset:economy/Money", "Icon": "icons/Health",
                          "UniqueSaveKey": "PlayerHealth", "Name": "Health", "DefaultLevel": 2,
                          "MaximumLevel": 30, "IsLockByBaseLevel": true,
                          "LockByBaseLevel": [{"UpgradeLevel": 5, "BaseLevel": 2}, {"UpgradeLevel": 10, "BaseLevel": 3}],
                          "UpgradeEvent": "asset:events/Upgraded", "CurrentGameLevel": "asset:base/Level",
                          "CostDetails": {"UseType": "Exponential", "BaseValueExpo": 10, "IncrementExpo": 1.5},
                          "ValueDetails": {"UseType": "ManualEntry", "ManualValues": [100, 120.5, 150]}}})"}},
            report);
    ASSERT_TRUE(report.Empty()) << report.ToString();
    UpgradableSo* health = world.Assets().Find<UpgradableSo>("upgrades/Health");
    ASSERT_NE(health, nullptr);
    // With nothing stored under PlayerHealth_Level, Load falls back to DefaultLevel 2. The figures
    // below follow from it: the second manual entry is 120.5 and the price is 10 * 2 * 1.5 = 30.
    health->Load(store);
    EXPECT_EQ(health->Name, "Health");
    EXPECT_EQ(health->Icon, "icons/Health");
    EXPECT_EQ(health->ResourceType, world.Assets().Find<ResourceSo>("economy/Money"));
    EXPECT_EQ(health->SaveKey(), "PlayerHealth_Level");
    EXPECT_EQ(health->Level(), 2);
    EXPECT_EQ(health->MaximumLevel, 30);
    EXPECT_DOUBLE_EQ(health->CurrentValue(), 120.5);
    EXPECT_DOUBLE_EQ(health->UpgradeCost(), 30.0);
    EXPECT_EQ(health->RequiredBaseLevelAtLevel(7), 3);
    EXPECT_EQ(health->UpgradeEvent, world.Assets().Find<GameEvent>("events/Upgraded"));
    ASSERT_NE(health->CurrentGameLevel, nullptr);
    EXPECT_EQ(health->CurrentGameLevel->Value(), 4);
}

}  // namespace
}  // namespace halvorn
