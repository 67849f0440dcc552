/*
 * Checks how remote values become the RemoteTuning of a world. A test installs a
 * RemoteConfigOverride, then creates a RemoteManager, which reads the keys once, replaces unusable
 * values with a log line and follows the damage cheat from then on. The key tables below are the
 * expected side of the comparison, kept apart from the game's own listing. RemoteManager::Of gives
 * a world's tuning whether or not a manager exists, and later managers in the same world leave it
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/framework/BoolRef.h"
#include "game/services/RemoteManager.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

using M = RemoteManager;

// The keys as the publisher's dashboard spells them, with their read defaults.
struct FloatKey {
    const char* Key;
    // A pointer to member, so one loop can reach the matching field of whichever RemoteTuning it
    // is applied to.
    float RemoteTuning::*Property;
    // The value after a read that finds no such key. It can differ from the value the field holds
    // before the first read: UnlockableAreaGemCostMultiplier starts at 1 and becomes 2.
    float Default;
};
struct IntKey {
    const char* Key;
    int32_t RemoteTuning::*Property;
    int32_t Default;
};
struct BoolKey {
    const char* Key;
    bool RemoteTuning::*Property;
    bool Default;
};

const FloatKey FLOAT_KEYS[] = {
    {"TURRET_FIRE_RATE", &RemoteTuning::TurretFireRate, 0.15f},
    {"PLAYER_MOVEMENT_SPEED_MULTIPLIER", &RemoteTuning::PlayerMovementSpeedMultiplier, 1.0f},
    {"PLAYER_DAMAGE_MULTIPLIER", &RemoteTuning::PlayerDamageMultiplier, 1.0f},
    {"PLAYER_HEALTH_MULTIPLIER", &RemoteTuning::PlayerHealthMultiplier, 1.0f},
    {"WORKER_MOVEMENT_SPEED_MULTIPLIER", &RemoteTuning::WorkerMovementSpeedMultiplier, 1.0f},
    {"UNLOCKABLE_AREA_MONEY_COST_MULTIPLIER", &RemoteTuning::UnlockableAreaMoneyCostMultiplier, 1.0f},
    {"UNLOCKABLE_AREA_GEM_COST_MULTIPLIER", &RemoteTuning::UnlockableAreaGemCostMultiplier, 2.0f},
    {"PLAYER_UPGRADE_COST_MULTIPLIER", &RemoteTuning::PlayerUpgradeMultiplier, 1.0f},
    {"WORKER_UPGRADE_COST_MULTIPLIER", &RemoteTuning::WorkerUpgradeMultiplier, 1.0f},
    {"WEAPON_UPGRADE_COST_MULTIPLIER", &RemoteTuning::WeaponUpgradeMultiplier, 1.0f},
    {"REWARDED_AREA_ACTIVATION_TIME", &RemoteTuning::RewardedAreaActivationTime, 1.75f},
    {"ENEMY_HEALTH_MULTIPLIER", &RemoteTuning::EnemyHealthMultiplier, 1.0f},
    {"ENEMY_DAMAGE_MULTIPLIER", &RemoteTuning::EnemyDamageMultiplier, 1.0f},
    {"BOSS_HEALTH_MULTIPLIER", &RemoteTuning::BossHealthMultiplier, 1.0f},
    {"POWER_UP_INTERVAL", &RemoteTuning::PowerUpInterval, 120.0f},
    {"ENEMY_SPAWN_RATE_MULTIPLIER", &RemoteTuning::EnemySpawnRateMultiplier, 1.0f},
};
const IntKey INT_KEYS[] = {
    {"BANKNOTE_VALUE", &RemoteTuning::BanknoteValue, 5},
    {"ENEMY_BANKNOTE_DROP_COUNT", &RemoteTuning::EnemyBanknoteDropCount, 3},
    {"PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET",
     &RemoteTuning::ProbabilityOfEnemyWalkingToUnlockedTurret, 75},
    {"BOSS_AREA_REWARDED_COUNT", &RemoteTuning::BossAreaRewardedCount, 1},
    {"POWER_UP_SOLDIER_SPAWN_COUNT", &RemoteTuning::SpawnSoldiersPowerUpSoldierSpawnCount, 5},
};
// Two rows differ here from the initial values: IsBase1ThirdWorkerOn goes from true to false on
// the first read, and IsDungeonsActive from false to true.
const BoolKey BOOL_KEYS[] = {
    {"ON_UNLOCK_SHOW_REWARD_FOR_WORKER", &RemoteTuning::OnUnlockShowRewardForWorker, true},
    {"IS_HAPTICS_ACTIVE", &RemoteTuning::IsHapticsActive, true},
    {"IS_BASE_1_THIRD_WORKER_ON", &RemoteTuning::IsBase1ThirdWorkerOn, false},
    {"IS_BASE_2_THIRD_WORKER_ON", &RemoteTuning::IsBase2ThirdWorkerOn, true},
    {"IS_BASE_3_THIRD_WORKER_ON", &RemoteTuning::IsBase3ThirdWorkerOn, true},
    {"IS_SOUNDS_ACTIVE", &RemoteTuning::IsSoundsActive, true},
    {"IS_SOUNDS_ON_BY_DEFAULT", &RemoteTuning::IsSoundsOnByDefault, false},
    {"IS_POWER_UP_ACTIVE", &RemoteTuning::IsPowerUpsActive, true},
    {"IS_MONEY_WORKER_ACTIVE", &RemoteTuning::IsMoneyWorkerActive, true},
    {"IS_DUNGEON_ACTIVE", &RemoteTuning::IsDungeonsActive, true},
    {"IS_TUTORIAL_TIPS_ACTIVE", &RemoteTuning::IsTutorialTipsActive, true},
};

using Order = std::vector<int32_t>;

class RemoteManagers : public testing::WorldTest {
protected:
    // Taken before a manager exists. The reference stays good, so the tests see a later read
    // through it without asking again.
    RemoteTuning& tuning = RemoteManager::Of(world);
    BoolRef* cheat = world.Assets().Create<BoolRef>("devtools/DamageMultiplyCheat");
    // Optional because some tests run without an override and others replace it halfway.
    std::optional<RemoteConfigOverride> remote;

    // The remote configuration this test plays; a manager reads it when it is created.
    void Remote(RemoteValueTable values) {
        // The old override ends before the new one is built, so two are never installed at once.
        remote.reset();
        remote.emplace(std::move(values));
    }

    // Added while the object is inactive, so that the cheat reference is set before it is created.
    RemoteManager& Manager(const std::string& name = "RemoteManager", BoolRef* damageCheat = nullptr) {
        GameObject& object = Make(name);
        object.SetActive(false);
        auto& manager = object.AddComponent<RemoteManager>();
        // Passing no cheat means the fixture's own asset, not a manager without one. The test of
        // that gap adds its component directly instead.
        manager.DamageMultiplyCheat = damageCheat != nullptr ? damageCheat : cheat;
        object.SetActive(true);
        return manager;
    }
};

TEST_F(RemoteManagers, WithAnEmptyRemoteConfigurationEveryKeyHasItsDefault) {
    Remote({});
    LogCapture log;
    Manager();
    for (const FloatKey& key : FLOAT_KEYS) EXPECT_EQ(tuning.*key.Property, key.Default) << key.Key;
    for (const IntKey& key : INT_KEYS) EXPECT_EQ(tuning.*key.Property, key.Default) << key.Key;
    for (const BoolKey& key : BOOL_KEYS) EXPECT_EQ(tuning.*key.Property, key.Default) << key.Key;
    // The order list is checked apart from the tables, since it is parsed from a text and fits
    // none of the three row types.
    EXPECT_EQ(tuning.PowerUpOrderList, (Order{1, 2, 3, 4}));
    // A key that is absent is normal and gets its default silently; only unusable values are
    // logged.
    EXPECT_TRUE(log.Entries().empty());
}

// What the game sees before the first manager reads; the table names the few that differ from the read
// defaults.
TEST_F(RemoteManagers, BeforeTheFirstReadTheInitialValuesHold) {
    EXPECT_EQ(tuning.UnlockableAreaGemCostMultiplier, 1.0f);
    EXPECT_FALSE(tuning.IsDungeonsActive);
    EXPECT_TRUE(tuning.IsBase1ThirdWorkerOn);
    EXPECT_TRUE(tuning.PowerUpOrderList.empty());
    EXPECT_EQ(tuning.TurretFireRate, 0.15f);
    EXPECT_EQ(tuning.BanknoteValue, 5);
    EXPECT_EQ(tuning.PowerUpInterval, 120.0f);
}

TEST_F(RemoteManagers, EveryKeyIsReadIntoItsOwnValue) {
    RemoteValueTable values;
    float nextFloat = 0.5f;
    // The offset grows by 1 per row, so no key gets its default: TURRET_FIRE_RATE is sent 0.15 +
    // 1.5 = 1.65. The values must also stay inside each row's range. The last row,
    // ENEMY_SPAWN_RATE_MULTIPLIER, gets 1 + 16.5 = 17.5, below its limit of 20; a new row above it
    // raises that sum.
    for (const FloatKey& key : FLOAT_KEYS)
        values[key.Key] = static_cast<double>(key.Default + (nextFloat += 1.0f));
    int64_t nextInt = 0;
    // Here the offset grows by 3. The probability gets 75 + 9 = 84, still within its 0 to 100.
    for (const IntKey& key : INT_KEYS) values[key.Key] = int64_t{key.Default} + (nextInt += 3);
    for (const BoolKey& key : BOOL_KEYS) values[key.Key] = !key.Default;
    values["POWER_UP_ORDER"] = std::string("4,2");
    Remote(values);
    LogCapture log;
    Manager();

    // The counters start again from the same values, and the loops run in the same order as above,
    // so each sum is worked out afresh for its key.
    nextFloat = 0.5f;
    for (const FloatKey& key : FLOAT_KEYS)
        EXPECT_EQ(tuning.*key.Property, key.Default + (nextFloat += 1.0f)) << key.Key;
    nextInt = 0;
    for (const IntKey& key : INT_KEYS)
        EXPECT_EQ(tuning.*key.Property, key.Default + (nextInt += 3)) << key.Key;
    for (const BoolKey& key : BOOL_KEYS) EXPECT_EQ(tuning.*key.Property, !key.Default) << key.Key;
    EXPECT_EQ(tuning.PowerUpOrderList, (Order{4, 2}));
    // An empty log shows that the values above were accepted as sent, none of them replaced for
    // being out of range.
    EXPECT_TRUE(log.Entries().empty());
}

// The developer panel and the log list the table: every publisher's key once, and nothing else.
TEST_F(RemoteManagers, TheListingHoldsEveryKeyOnce) {
    // A multiset keeps duplicates, so a key listed twice makes the two sides differ; a plain set
    // would hide it.
    std::multiset<std::string> expected{"POWER_UP_ORDER"};
    for (const FloatKey& key : FLOAT_KEYS) expected.insert(key.Key);
    for (const IntKey& key : INT_KEYS) expected.insert(key.Key);
    for (const BoolKey& key : BOOL_KEYS) expected.insert(key.Key);
    std::multiset<std::string> listed;
    for (const RemoteTunableEntry& entry : tuning.Entries()) listed.emplace(entry.Key);
    EXPECT_EQ(listed, expected);
}

TEST_F(RemoteManagers, TheValuesAreReadOnceAtCreationNotWhenTheConfigurationChangesLater) {
    Remote({{"BANKNOTE_VALUE", int64_t{7}}});
    Manager();
    Remote({{"BANKNOTE_VALUE", int64_t{9}}});
    // Gives the manager two frames in which it could pick up the new value; it must still hold 7.
    Frames(2);
    EXPECT_EQ(tuning.BanknoteValue, 7);
}

TEST_F(RemoteManagers, ASecondManagerInALaterSceneRemovesItselfAndReadsNothing) {
    Remote({{"BANKNOTE_VALUE", int64_t{7}}});
    RemoteManager& first = Manager();
    world.UnloadScene();
    // The first manager has to survive the unloading of its scene. Without that, the next one
    // would not be a duplicate and the rest of the test would prove nothing.
    ASSERT_EQ(RemoteManager::Instance(world), &first);

    Remote({{"BANKNOTE_VALUE", int64_t{9}}});
    // The new override has no such key, so a second read would put the default 1 back over this 4.
    tuning.EnemySpawnRateMultiplier = 4.0f;  // as a debug tool might have set it
    RemoteManager& second = Manager("RemoteManager (next scene)");
    // The duplicate is marked as destroyed during its creation, but the object itself goes only
    // with the next frame, which is why it is looked up by name after that.
    EXPECT_TRUE(second.GetGameObject().IsDestroyed());
    Frames(1);
    EXPECT_EQ(world.FindObject("RemoteManager (next scene)"), nullptr);
    EXPECT_EQ(RemoteManager::Instance(world), &first);
    EXPECT_FALSE(first.GetGameObject().IsDestroyed());
    EXPECT_EQ(tuning.BanknoteValue, 7);
    EXPECT_EQ(tuning.EnemySpawnRateMultiplier, 4.0f);
}

TEST_F(RemoteManagers, CreationSwitchesTheDamageCheatOff) {
    // Switched on before the manager exists, as if left over from earlier use of the asset.
    // Creation must turn it off and leave the damage at 1, not at 1000.
    cheat->SetValue(true);
    Manager();
    EXPECT_FALSE(cheat->Value());
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.0f);
}

TEST_F(RemoteManagers, TheDamageCheatMultipliesByAThousandAndOffRestoresTheRemoteValue) {
    Remote({{"PLAYER_DAMAGE_MULTIPLIER", 1.5}});
    Manager();
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.5f);
    cheat->SetValue(true);
    // With a remote value of 1.5 the cheat gives 1000, not 1500: the fixed number takes the place
    // of the remote value while the cheat is on.
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1000.0f);
    cheat->SetValue(false);
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.5f);
    // Switching off a cheat that is already off must not disturb the restored value either.
    cheat->SetValue(false);
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.5f);
}

TEST_F(RemoteManagers, ADuplicateManagerLeavesTheCheatAndTheRemoteDamageAlone) {
    Remote({{"PLAYER_DAMAGE_MULTIPLIER", 1.5}});
    Manager();
    // The one subscriber is the first manager. The count is checked again after the duplicate,
    // which must not subscribe even for a moment.
    ASSERT_EQ(cheat->OnValueChanged.SubscriberCount(), 1u);
    cheat->SetValue(true);

    world.UnloadScene();
    Manager("RemoteManager (next scene)");
    // A full creation would have switched the cheat off, so a value still true shows that the
    // duplicate withdrew before that step.
    EXPECT_TRUE(cheat->Value());
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1000.0f);
    EXPECT_EQ(cheat->OnValueChanged.SubscriberCount(), 1u);
    Frames(1);

    // The surviving manager still listens and still remembers the 1.5 it read, not the 9 or
    // default a new read might bring.
    cheat->SetValue(false);
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.5f);
    EXPECT_EQ(cheat->OnValueChanged.SubscriberCount(), 1u);
}

TEST_F(RemoteManagers, AManagerThatIsGoneNoLongerListensToTheCheat) {
    Remote({{"PLAYER_DAMAGE_MULTIPLIER", 1.5}});
    RemoteManager& manager = Manager();
    world.Destroy(manager.GetGameObject());
    // Checked before the next frame: the subscription ends with the Destroy call itself, not when
    // the object is finally removed.
    EXPECT_EQ(cheat->OnValueChanged.SubscriberCount(), 0u);
    Frames(1);
    cheat->SetValue(true);
    EXPECT_EQ(tuning.PlayerDamageMultiplier, 1.5f);
}

TEST_F(RemoteManagers, WithoutACheatReferenceTheValuesAreStillReadAndTheGapIsLogged) {
    Remote({{"BANKNOTE_VALUE", int64_t{7}}});
    LogCapture log;
    // Added to an active object, so creation runs inside AddComponent, before a cheat could be
    // assigned.
    Make("RemoteManager").AddComponent<RemoteManager>();
    EXPECT_EQ(tuning.BanknoteValue, 7);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Message,
              "RemoteManager has no DamageMultiplyCheat; the damage cheat cannot be used");
    EXPECT_EQ(log.Entries()[0].Context, "RemoteManager");
}

// Uses no fixture because it needs two worlds whose lifetimes overlap. The tuning belongs to a
// world, so neither what the first one read nor what was written into it by hand may reach the
// second.
TEST(RemoteManagerWorlds, AWorldMadeAfterAnotherReadStartsFromTheInitialValuesAndReadsItsOwn) {
    World first;
    {
        // The braces end this override, and the log capture with it, before the second world is
        // made.
        RemoteConfigOverride remote({{"BANKNOTE_VALUE", int64_t{7}}, {"POWER_UP_ORDER", std::string("2")}});
        LogCapture withoutCheat;
        first.CreateObject("RemoteManager").AddComponent<RemoteManager>();
    }
    RemoteManager::Of(first).TurretFireRate = 9.0f;
    ASSERT_EQ(RemoteManager::Of(first).BanknoteValue, 7);
    // True only after a read, since the initial value is false; the second world is then checked
    // for false.
    ASSERT_TRUE(RemoteManager::Of(first).IsDungeonsActive);

    World second;
    const RemoteTuning& tuning = RemoteManager::Of(second);
    EXPECT_EQ(tuning.BanknoteValue, 5);
    EXPECT_EQ(tuning.TurretFireRate, 0.15f);
    EXPECT_FALSE(tuning.IsDungeonsActive);
    EXPECT_TRUE(tuning.PowerUpOrderList.empty());
    // A world without a manager has no instance, though its tuning can already be read.
    EXPECT_EQ(RemoteManager::Instance(second), nullptr);

    RemoteConfigOverride remote({{"BANKNOTE_VALUE", int64_t{8}}});
    LogCapture withoutCheat;
    second.CreateObject("RemoteManager").AddComponent<RemoteManager>();
    EXPECT_EQ(tuning.BanknoteValue, 8);
    EXPECT_EQ(RemoteManager::Of(first).BanknoteValue, 7);
    EXPECT_EQ(RemoteManager::Of(first).PowerUpOrderList, (Order{2}));
}

// Outside values that cannot be meant are replaced, each with one line naming the key; values at the
// edge of what makes sense are kept silently.
TEST(RemoteManagerValidation, UnusableValuesAreReplacedWithOneLineNamingTheKey) {
    struct Case {
        const char* Key;
        RemoteValue Value;
        // Returns a double for every kind of field, so one table can hold float, integer and bool
        // keys; a bool reads as 1 or 0.
        std::function<double(const RemoteTuning&)> Read;
        double Expected;
        bool Logged;
    };
    auto spawnRate = [](const RemoteTuning& t) { return double{t.EnemySpawnRateMultiplier}; };
    auto movement = [](const RemoteTuning& t) { return double{t.PlayerMovementSpeedMultiplier}; };
    auto activation = [](const RemoteTuning& t) { return double{t.RewardedAreaActivationTime}; };
    auto soldiers = [](const RemoteTuning& t) { return double(t.SpawnSoldiersPowerUpSoldierSpawnCount); };
    auto rewarded = [](const RemoteTuning& t) { return double(t.BossAreaRewardedCount); };
    auto drops = [](const RemoteTuning& t) { return double(t.EnemyBanknoteDropCount); };
    auto probability = [](const RemoteTuning& t) {
        return double(t.ProbabilityOfEnemyWalkingToUnlockedTurret);
    };
    auto banknote = [](const RemoteTuning& t) { return double(t.BanknoteValue); };
    auto dungeon = [](const RemoteTuning& t) { return t.IsDungeonsActive ? 1.0 : 0.0; };
    // Floats outside their range fall back to the read default: a spawn rate of 20 stays, 20.5
    // becomes 1. Negative counts become 0 instead, so -3 soldiers give 0, while counts above the
    // limit take the default, as 2000 drops give 3. The probability is not a count in this sense:
    // -1 gives 75. An integer is accepted for a float key, but 2.5 for an integer key, or 0 for a
    // bool key, is not. Expected values such as double{0.15f} keep the float's rounding, which
    // plain 0.15 would not match.
    const Case cases[] = {
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 0.0, spawnRate, 1.0, true},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", -2.0, spawnRate, 1.0, true},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 1e39, spawnRate, 1.0, true},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", std::string("fast"), spawnRate, 1.0, true},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 0.001, spawnRate, double{0.001f}, false},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 0.0009, spawnRate, 1.0, true},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 20.0, spawnRate, 20.0, false},
        {"ENEMY_SPAWN_RATE_MULTIPLIER", 20.5, spawnRate, 1.0, true},
        {"PLAYER_MOVEMENT_SPEED_MULTIPLIER", 1000.0, movement, 1.0, true},
        {"PLAYER_MOVEMENT_SPEED_MULTIPLIER", 10.0, movement, 10.0, false},
        {"PLAYER_MOVEMENT_SPEED_MULTIPLIER", 0.05, movement, 1.0, true},
        {"REWARDED_AREA_ACTIVATION_TIME", 0.0, activation, 1.75, true},
        {"REWARDED_AREA_ACTIVATION_TIME", int64_t{-1}, activation, 1.75, true},
        {"REWARDED_AREA_ACTIVATION_TIME", int64_t{3}, activation, 3.0, false},
        {"TURRET_FIRE_RATE", 0.0, [](const RemoteTuning& t) { return double{t.TurretFireRate}; },
         double{0.15f}, true},
        {"POWER_UP_INTERVAL", -5.0, [](const RemoteTuning& t) { return double{t.PowerUpInterval}; }, 120.0,
         true},
        {"UNLOCKABLE_AREA_GEM_COST_MULTIPLIER", 0.0,
         [](const RemoteTuning& t) { return double{t.UnlockableAreaGemCostMultiplier}; }, 2.0, true},
        {"POWER_UP_SOLDIER_SPAWN_COUNT", int64_t{-3}, soldiers, 0.0, true},
        {"POWER_UP_SOLDIER_SPAWN_COUNT", int64_t{0}, soldiers, 0.0, false},
        {"POWER_UP_SOLDIER_SPAWN_COUNT", 2.5, soldiers, 5.0, true},
        {"BOSS_AREA_REWARDED_COUNT", int64_t{-1}, rewarded, 0.0, true},
        {"ENEMY_BANKNOTE_DROP_COUNT", int64_t{-7}, drops, 0.0, true},
        {"ENEMY_BANKNOTE_DROP_COUNT", int64_t{5000000000LL}, drops, 3.0, true},
        {"ENEMY_BANKNOTE_DROP_COUNT", int64_t{2000}, drops, 3.0, true},
        {"ENEMY_BANKNOTE_DROP_COUNT", int64_t{30}, drops, 30.0, false},
        {"BOSS_AREA_REWARDED_COUNT", int64_t{21}, rewarded, 1.0, true},
        {"BANKNOTE_VALUE", int64_t{1001}, banknote, 5.0, true},
        {"POWER_UP_INTERVAL", 0.5, [](const RemoteTuning& t) { return double{t.PowerUpInterval}; }, 120.0,
         true},
        {"PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET", int64_t{101}, probability, 75.0, true},
        {"PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET", int64_t{-1}, probability, 75.0, true},
        {"PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET", int64_t{0}, probability, 0.0, false},
        {"PROBABILITY_OF_ENEMY_WALKING_TO_UNLOCKED_TURRET", int64_t{100}, probability, 100.0, false},
        {"BANKNOTE_VALUE", int64_t{0}, banknote, 5.0, true},
        {"BANKNOTE_VALUE", true, banknote, 5.0, true},
        {"IS_DUNGEON_ACTIVE", int64_t{0}, dungeon, 1.0, true},
        {"IS_DUNGEON_ACTIVE", std::string("false"), dungeon, 1.0, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The same key appears in several rows, so the index is needed to tell which one failed.
        SCOPED_TRACE(std::string(c.Key) + ", case " + std::to_string(i));
        // A new world for each row, because a second manager in the same world would read nothing.
        World world;
        RemoteConfigOverride remote({{c.Key, c.Value}});
        LogCapture log;
        GameObject& object = world.CreateObject("RemoteManager");
        object.SetActive(false);
        // The cheat is set before activation so that the line about an absent cheat does not add
        // to the log entries counted below.
        object.AddComponent<RemoteManager>().DamageMultiplyCheat = world.Assets().Create<BoolRef>("cheat");
        object.SetActive(true);
        EXPECT_EQ(c.Read(RemoteManager::Of(world)), c.Expected);
        // Must be an ASSERT: the next check reads entry 0, which does not exist when nothing was
        // logged.
        ASSERT_EQ(log.Entries().size(), c.Logged ? 1u : 0u);
        if (c.Logged) {
            EXPECT_NE(log.Entries()[0].Message.find(c.Key), std::string::npos) << log.Entries()[0].Message;
        }
    }
}

// A row whose default lies outside its own range would replace every value, the default too.
TEST_F(RemoteManagers, EveryNumberDefaultLiesInsideItsRowsRange) {
    Remote({});
    Manager();
    for (const RemoteTunableEntry& entry : tuning.Entries()) {
        // Only these two rules compare a number with Lowest and Highest; the other rows have no
        // range to check.
        if (entry.Rule != RemoteRule::Range && entry.Rule != RemoteRule::Count) continue;
        // A Range or Count row points to either a float or an int32_t. The two branches meet in
        // float, which holds the small integer defaults exactly.
        const double value = std::holds_alternative<float*>(entry.Value) ? *std::get<float*>(entry.Value)
                                                                         : *std::get<int32_t*>(entry.Value);
        EXPECT_LT(entry.Lowest, entry.Highest) << entry.Key;
        EXPECT_GE(value, entry.Lowest) << entry.Key;
        EXPECT_LE(value, entry.Highest) << entry.Key;
    }
}

TEST(RemoteManagerPowerUpOrder, EachPieceIsTrimmedAndOnlyWholeNumbersAreKept) {
    struct Case {
        const char* Text;
        Order Expected;
        std::vector<std::string> Skipped;
    };
    // Spaces, tabs and line ends are trimmed around a piece but not inside it, so "1 2" is
    // skipped. One sign is allowed, repeats and order are kept, and a point, an exponent, a hex
    // prefix or a digit outside ASCII makes a piece unusable. 2147483647 is the largest int32_t,
    // so the next number is skipped. An empty text counts as one empty piece.
    const Case cases[] = {
        {"1,2,3,4", {1, 2, 3, 4}, {}},
        {" 3 , 1 ", {3, 1}, {}},
        {"1,\t2\n", {1, 2}, {}},
        {"3,3", {3, 3}, {}},
        {"+4,-1", {4, -1}, {}},
        {"3,1,x,,2", {3, 1, 2}, {"x", ""}},
        {"", {}, {""}},
        {"1.5,2", {2}, {"1.5"}},
        {"1,5", {1, 5}, {}},
        {"1 2,3", {3}, {"1 2"}},
        {"2147483647,2147483648", {2147483647}, {"2147483648"}},
        {"++1,+,-", {}, {"++1", "+", "-"}},
        {"0x10,1e2,٣", {}, {"0x10", "1e2", "٣"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // New for each row, so pieces skipped in an earlier text cannot slip into this comparison.
        std::vector<std::string> skipped;
        EXPECT_EQ(RemoteTuning::ParsePowerUpOrder(c.Text, &skipped), c.Expected);
        EXPECT_EQ(skipped, c.Skipped);
    }
}

TEST_F(RemoteManagers, AValueOutsideItsRangeIsNamedWithTheRangeAndTheDefault) {
    Remote({{"PLAYER_MOVEMENT_SPEED_MULTIPLIER", 1000.0}, {"ENEMY_BANKNOTE_DROP_COUNT", int64_t{2000}}});
    LogCapture log;
    Manager();
    EXPECT_EQ(tuning.PlayerMovementSpeedMultiplier, 1.0f);
    EXPECT_EQ(tuning.EnemyBanknoteDropCount, 3);
    // The order of the lines is part of the check: the float key is reported before the integer
    // key.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].Message,
              "Remote configuration: PLAYER_MOVEMENT_SPEED_MULTIPLIER is 1000, outside 0.1..10; using the "
              "default 1");
    EXPECT_EQ(log.Entries()[1].Message,
              "Remote configuration: ENEMY_BANKNOTE_DROP_COUNT is 2000, outside 0..30; using the default 3");
}

TEST_F(RemoteManagers, AMalformedPowerUpOrderKeepsItsWholeNumbersWithOneLine) {
    Remote({{"POWER_UP_ORDER", std::string("3, x,1")}});
    LogCapture log;
    Manager();
    // A text with one bad piece is not thrown away: 3 and 1 stay in their order and only x is
    // dropped. The log quotes the raw text but names the piece trimmed.
    EXPECT_EQ(tuning.PowerUpOrderList, (Order{3, 1}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Message,
              "Remote configuration: POWER_UP_ORDER is \"3, x,1\", with pieces that are not whole numbers "
              "('x'); using the others");
}

TEST_F(RemoteManagers, APowerUpOrderThatIsNotATextGivesTheDefaultOrder) {
    // A number is not turned into the text "31"; a value of the wrong type is replaced as a whole,
    // unlike the malformed text above.
    Remote({{"POWER_UP_ORDER", int64_t{31}}});
    LogCapture log;
    Manager();
    EXPECT_EQ(tuning.PowerUpOrderList, (Order{1, 2, 3, 4}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(
        log.Entries()[0].Message,
        "Remote configuration (scripted values): POWER_UP_ORDER should be a text but is a number; using the "
        "default \"1,2,3,4\"");
}

// These static reads need no manager and take their default from the caller. No manager is created
// here, so the only log line comes from the value "long", which is not a number.
TEST_F(RemoteManagers, TypedReadsByKeyGoStraightToTheRemoteConfiguration) {
    Remote({{"POWER_UP_DURATION_IMMORTAL", 30.0},
            {"MONEY_SPAWNER_COUNT", int64_t{12}},
            {"IS_THIRD_TENT_ON", false},
            {"POWER_UP_DURATION_FREEZE_ENEMIES", std::string("long")}});
    LogCapture log;
    EXPECT_EQ(M::GetFloatWithKey(M::POWER_UP_DURATION_IMMORTAL, 60.0f), 30.0f);
    // An absent key gives the caller's default and logs nothing.
    EXPECT_EQ(M::GetFloatWithKey(M::POWER_UP_DURATION_MONEY_MAGNET, 60.0f), 60.0f);
    EXPECT_EQ(M::GetFloatWithKey(M::POWER_UP_DURATION_FREEZE_ENEMIES, 60.0f), 60.0f);
    EXPECT_EQ(M::GetIntWithKey("MONEY_SPAWNER_COUNT", 3), 12);
    EXPECT_FALSE(M::GetBoolWithKey("IS_THIRD_TENT_ON", true));
    // The key is not in the override, so the caller's true comes back, although a manager reading
    // the same key would use false.
    EXPECT_TRUE(M::GetBoolWithKey("IS_BASE_1_THIRD_WORKER_ON", true));
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("POWER_UP_DURATION_FREEZE_ENEMIES"));
    Remote({{"MONEY_SPAWNER_COUNT", int64_t{4}}});
    // Nothing is remembered between calls: the new override answers at once, where the tuning of a
    // manager would have kept the value read at creation.
    EXPECT_EQ(M::GetIntWithKey("MONEY_SPAWNER_COUNT", 3), 4);
}

}  // namespace
}  // namespace halvorn
