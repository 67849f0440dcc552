/*
 * Checks how a spawner paces enemies, how many it allows alive at once and which template it
 * picks. Tests get a wired but idle spawner from the fixture, start it with its own SetActive,
 * then step the game's time and read the shared living count and the pool's instance count. The
 * two counts differ on purpose: the living count can be set by hand, while the pool shows how many
 * enemies were really made. Most expected times rest on one base interval of 3 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/ObjectPool.h"
#include "game/agents/enemies/AliveEnemyCounter.h"
#include "game/agents/enemies/spawning/EnemySpawner.h"
#include "game/framework/FloatRef.h"
#include "game/services/RemoteManager.h"
#include "tests/game/agents/enemies/EnemyField.h"

namespace halvorn::testing {
namespace {

class EnemySpawning : public EnemyField {
protected:
    // Built from zombie and melee, which come with EnemyField; a base class is constructed first,
    // so they are ready here.
    ObjectTemplate& kind = EnemyTemplate("Zombie", zombie, melee);
    FloatRef& intervalMultiplier = *assets.Create<FloatRef>("enemies/IntervalMultiplier", 1.0f);

    // Returns a spawner that is wired but not yet spawning; the caller must still call
    // SetActive(true) on the component. The object stays inactive until every field is set, and
    // one frame runs before the caller gets it. Fields changed after that, as some tests do, are
    // changed on a live object.
    EnemySpawner& MakeSpawner(EnemyPointHolder& turrets, int32_t defaultCap, int32_t maxCap) {
        GameObject& object = Make("Spawner");
        object.SetActive(false);
        auto& spawner = object.AddComponent<EnemySpawner>();
        spawner.EnemyTemplates = {&kind};
        spawner.EnemyWeights = {1.0f};
        spawner.AliveEnemyCount = &alive;
        spawner.BaseTurretHolder = turrets.Handle<ITurretHolder>();
        for (const Vector3 position : {Vector3{-10, 0, -15}, Vector3{10, 0, -15}}) {
            GameObject& point = Make("SpawnPoint");
            point.GetTransform().SetPosition(position);
            spawner.SpawnPoints.push_back(Ref<Transform>(&point.GetTransform(), point.GetHandleId()));
        }
        // Paced interval: 30 s / 10 enemies = 3 s each, before the multipliers divide it.
        spawner.TotalSpawnDurationOnAction = 30.0f;
        spawner.TotalSpawnCountOnAction = 10;
        spawner.DefaultAliveEnemyCount = defaultCap;
        spawner.MaxAliveEnemyCount = maxCap;
        // At 1000 a second the horde's interval is 1 ms, shorter than a frame, so the horde phase
        // yields one enemy per frame.
        spawner.HordeSpawnRate = 1000.0f;
        spawner.EnemySpawnerIntervalMultiplier = &intervalMultiplier;
        object.SetActive(true);
        Frames(1);
        return spawner;
    }
};

TEST_F(EnemySpawning, TheCapGrowsWithTheUnlockedShareOfTurrets) {
    struct Case {
        int Turrets, Unlocked, Cap;
    };
    // The cap is the default plus the unlocked share of the room up to the maximum, rounded down:
    // 10 + 10 * 1/4 = 12.5 gives 12, and 10 + 10 * 2/3 = 16.67 gives 16. With no turrets at all
    // the share counts as zero.
    for (const Case& c : {Case{4, 1, 12}, Case{3, 2, 16}, Case{4, 0, 10}, Case{0, 0, 10}}) {
        EnemyPointHolder& turrets = Turrets(c.Turrets, c.Unlocked);
        EXPECT_EQ(MakeSpawner(turrets, 10, 20).CurrentMaxEnemyCount(), c.Cap)
            << c.Unlocked << " of " << c.Turrets;
    }
}

TEST_F(EnemySpawning, PacedPhaseThenOnePerFrameThenPacedAgain) {
    // A cap of 100 keeps the limit out of play, so only the phases decide the count.
    EnemySpawner& spawner = MakeSpawner(Turrets(1, 1), 100, 100);
    EXPECT_FLOAT_EQ(spawner.CurrentInterval(), 3.0f);
    spawner.SetActive(true);
    Seconds(3.01f);
    EXPECT_EQ(alive.Value(), 1);
    // Steps single frames to stop right on the tenth enemy; the 2000 bound ends the loop if that
    // enemy never comes.
    for (int frame = 0; frame < 2000 && alive.Value() < 10; ++frame) Frames(1);
    EXPECT_NEAR(world.GetTime().GameTime(), 30.0, 0.3);  // one every 3 s (to the frame)
    EXPECT_FALSE(spawner.IsPacedPhase());
    Frames(10);
    EXPECT_EQ(alive.Value(), 20);
    EXPECT_TRUE(spawner.IsPacedPhase());
    // Just short of the 3 s interval, so a spawn here would mean the horde phase was still
    // running.
    Seconds(2.9f);
    EXPECT_EQ(alive.Value(), 20);
}

TEST_F(EnemySpawning, AtTheCapEveryTimerStopsAndADeathLetsItGoOn) {
    EnemySpawner& spawner = MakeSpawner(Turrets(1, 0), 2, 2);
    spawner.SetActive(true);
    // Spawns fall at 3 s and 6 s; the third interval would end at 9 s, but the cap of 2 holds it.
    Seconds(9.0f);
    EXPECT_EQ(alive.Value(), 2);
    EXPECT_EQ(world.Pool().InstanceCount(kind), 2u);
    AliveEnemyCounter::Remove(&alive);
    Seconds(2.9f);
    EXPECT_EQ(alive.Value(), 1);  // the interval started again from where it stopped
    Seconds(0.2f);
    EXPECT_EQ(alive.Value(), 2);
}

TEST_F(EnemySpawning, TheSpawnRateMultipliersDivideTheIntervalAndNonsenseCountsAsOne) {
    EnemySpawner& spawner = MakeSpawner(Turrets(1, 1), 10, 10);
    struct Case {
        float Remote, Scene, Interval;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The multipliers divide together: 3 / (2 * 1) = 1.5 and 3 / (1 * 3) = 1. Zero, negative, NaN
    // and infinite values each count as 1, which leaves 3 s.
    for (const Case& c : {Case{2, 1, 1.5f}, Case{1, 3, 1.0f}, Case{0, 1, 3.0f}, Case{nan, 1, 3.0f},
                          Case{1, -2, 3.0f}, Case{std::numeric_limits<float>::infinity(), 1, 3.0f}}) {
        RemoteManager::Of(world).EnemySpawnRateMultiplier = c.Remote;
        intervalMultiplier.SetValue(c.Scene);
        EXPECT_FLOAT_EQ(spawner.CurrentInterval(), c.Interval) << c.Remote << " " << c.Scene;
    }
}

TEST_F(EnemySpawning, AHordeFillsUpToTheCap) {
    EnemySpawner& spawner = MakeSpawner(Turrets(4, 1), 10, 20);
    spawner.HordeSpawnRate = 1.0f;
    spawner.HordeSpawnCount = 5;
    // Set by hand, so no enemies stand behind these 9. The cap is 12, so a horde of 5 is cut to 3,
    // and the pool holds just those 3. The 3 s paced interval is too long to add one within the
    // second.
    alive.SetValue(9);
    spawner.SetActive(true);
    Seconds(1.01f);
    EXPECT_EQ(alive.Value(), 12);
    EXPECT_EQ(world.Pool().InstanceCount(kind), 3u);
}

TEST_F(EnemySpawning, WeightsChooseTemplatesInProportionAndMismatchedListsStayInRange) {
    EnemySpawner& spawner = MakeSpawner(Turrets(1, 1), 10, 10);
    ObjectTemplate& runner = EnemyTemplate("Runner", zombie, melee);
    ObjectTemplate& brute = EnemyTemplate("Brute", zombie, melee);
    spawner.EnemyTemplates = {&kind, &runner, &brute};
    spawner.EnemyWeights = {1, 1, 2};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[spawner.ChooseTemplateIndex()];
    // Weights 1, 1, 2 add up to 4, so the last template gets 2/4 of the draws and the first 1/4.
    // The tolerance allows 120 draws of 4000 either way.
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);

    // Drawn over all five weights, 10 in 14 picks would land beyond the list, so 200 draws would
    // show it.
    spawner.EnemyWeights = {1, 1, 2, 5, 5};  // more weights than templates
    for (int i = 0; i < 200; ++i) EXPECT_LT(spawner.ChooseTemplateIndex(), 3);
    spawner.EnemyTemplates.clear();
    EXPECT_EQ(spawner.ChooseTemplateIndex(), -1);
}

TEST_F(EnemySpawning, NothingSpawnsWithoutPointsOrTemplates) {
    LogCapture log;
    EnemySpawner& spawner = MakeSpawner(Turrets(1, 1), 10, 10);
    spawner.SpawnPoints.clear();
    spawner.SetActive(true);
    // Longer than the 3 s interval, so a spawn has fallen due by now.
    Seconds(4.0f);
    EXPECT_EQ(alive.Value(), 0);
    EXPECT_EQ(world.Pool().InstanceCount(kind), 0u);
}

TEST_F(EnemySpawning, ASpawnedEnemyMarchesOnTheSpawnersTurrets) {
    EnemyPointHolder& turrets = Turrets(1, 1);
    EnemySpawner& spawner = MakeSpawner(turrets, 10, 10);
    spawner.SetActive(true);
    // The enemy appears at 3 s; the remaining half second lets it start up and begin its march.
    Seconds(3.5f);
    const auto enemies = world.FindObjectsOfType<EnemyAIController>();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->TurretHolder.Get(), static_cast<ITurretHolder*>(&turrets));
    EXPECT_TRUE(enemies[0]->IsActive());
    EXPECT_TRUE(enemies[0]->CurrentStateIs(EnemyStates::BaseAttack));
}

// Wired by hand, because MakeSpawner would fill in the holder that is to be found. The holder sits
// one level deeper than the spawner, under a sibling; a spawner with no parent is left with null.
TEST_F(EnemySpawning, TheEditorFindsTheTurretsBesideTheSpawnerUnderTheSameBase) {
    GameObject& base = Make("Base");
    GameObject& stands = Make("Stands", base);
    auto& turrets = Make("Holder", stands).AddComponent<EnemyPointHolder>();
    auto& spawner = Make("Spawner", base).AddComponent<EnemySpawner>();
    auto& loner = Make("Loner").AddComponent<EnemySpawner>();
    spawner.InitializeBaseTurretHolder();
    loner.InitializeBaseTurretHolder();
    EXPECT_EQ(spawner.BaseTurretHolder.Get(), static_cast<ITurretHolder*>(&turrets));
    EXPECT_EQ(loner.BaseTurretHolder.Get(), nullptr);
}

TEST_F(EnemySpawning, TheLivingCountNeverGoesBelowZero) {
    AliveEnemyCounter::Remove(&alive);
    EXPECT_EQ(alive.Value(), 0);
}

}  // namespace
}  // namespace halvorn::testing
