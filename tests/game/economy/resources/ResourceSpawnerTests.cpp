/*
 * Drives the collectible and money spawners by calling SpawnResource directly and reading what it
 * left behind: the live collectibles, the shared counter `lying` and the pool's instance counts.
 * The counter belongs to the scene and not to a spawner, so notes from different spawners add up
 * in it. World time moves through Frames and Seconds, which the tests on collecting and despawning
 * depend on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/economy/resources/MoneyCollectibleSpawner.h"
#include "tests/game/economy/resources/ResourceScene.h"

namespace halvorn {
namespace {

using testing::ResourceScene;

class ResourceSpawnerTest : public ResourceScene {
protected:
    ObjectTemplate plainItem{"Crate", [](GameObject& root) { root.AddComponent<BoxCollider>(); }};

    // The spawner keeps the address of `item`, so the template must outlive it. Its fields are
    // read when SpawnResource is called, so a test may still change them on the returned reference
    // before that.
    template <class S>
    S& Spawner(const ObjectTemplate& item, int32_t count, Vector3 at = {2, 0.2f, 3}) {
        GameObject& object = Make("Spawner");
        object.GetTransform().SetPosition(at);
        auto& spawner = object.AddComponent<S>();
        spawner.ResourceToSpawn = &item;
        spawner.SpawnCount = count;
        return spawner;
    }
    std::vector<CollectibleResource*> Lying() const {
        return _world->FindObjectsOfType<CollectibleResource>();
    }
};

TEST_F(ResourceSpawnerTest, ThrowsItsItemsUpFromItsPlaceAndLetsThemBeTakenAfterASecond) {
    auto& spawner = Spawner<CollectibleResourceSpawner>(banknote, 4);
    spawner.SpawnResource();

    const std::vector<CollectibleResource*> notes = Lying();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(lying.Value(), 4);
    for (CollectibleResource* note : notes) {
        EXPECT_FALSE(note->IsCollectible);
        EXPECT_TRUE(testing::Near(note->GetTransform().Position(), {2, 0.2f, 3}, 1e-4f));
    }
    Frames(1);
    for (CollectibleResource* note : notes) EXPECT_GT(note->GetComponent<Rigidbody>()->Velocity().y, 0.0f);
    // About 0.9 s after the spawn the notes must still refuse collection. The next 0.2 s take them
    // past one second, so the switch is pinned between the two checks.
    Seconds(0.9f);
    for (CollectibleResource* note : notes) EXPECT_FALSE(note->IsCollectible);
    Seconds(0.2f);
    for (CollectibleResource* note : notes) EXPECT_TRUE(note->IsCollectible);
}

TEST_F(ResourceSpawnerTest, AnItemThatIsNoCollectibleEndsTheSpawning) {
    auto& spawner = Spawner<CollectibleResourceSpawner>(plainItem, 3);
    LogCapture log;
    spawner.SpawnResource();
    EXPECT_TRUE(log.Contains("CollectibleResource"));
    // One instance although three were asked for, and that one is available again: the first item
    // went back to the pool and no second was made.
    EXPECT_EQ(world.Pool().InstanceCount(plainItem), 1u);
    EXPECT_EQ(world.Pool().AvailableCount(plainItem), 1u);
}

TEST_F(ResourceSpawnerTest, MoneyStopsWhileFiveHundredNotesLieAroundTestedOncePerCall) {
    auto& spawner = Spawner<MoneyCollectibleSpawner>(banknote, 3);
    // 166 calls of 3 notes make 498. That is below 500, so the next call still lays its full three
    // and ends at 501; the call after it finds the limit reached and adds nothing.
    for (int i = 0; i < 166; ++i) spawner.SpawnResource();
    ASSERT_EQ(lying.Value(), 498);

    spawner.SpawnResource();
    EXPECT_EQ(lying.Value(), 501);
    spawner.SpawnResource();
    EXPECT_EQ(lying.Value(), 501);

    Seconds(CollectibleResourceSpawner::NOT_COLLECTIBLE_AFTER_SPAWN + 0.1f, 0.25f);
    Lying().front()->Collect();
    Lying().back()->Collect();
    // Two collected notes bring 501 down to 499, so one more call is let through and overshoots
    // again, to 502.
    spawner.SpawnResource();
    EXPECT_EQ(lying.Value(), 502);
}

TEST_F(ResourceSpawnerTest, FiveHundredNotesFromAnywhereStopEveryMoneySpawner) {
    auto& field = Spawner<CollectibleResourceSpawner>(banknote, 500);
    field.SpawnResource();
    auto& enemyDrop = Spawner<MoneyCollectibleSpawner>(banknote, 3);

    enemyDrop.SpawnResource();

    EXPECT_EQ(lying.Value(), 500);
    // The instance count shows that the refused call did not even make a note and hand it back.
    EXPECT_EQ(world.Pool().InstanceCount(banknote), 500u);
}

TEST_F(ResourceSpawnerTest, TheNotesOfAMoneySpawnerStayAfterABossDeath) {
    auto& spawner = Spawner<MoneyCollectibleSpawner>(banknote, 2);
    spawner.OnBossDeathEvent = &bossDeath;
    spawner.SpawnResource();
    bossDeath.Raise();
    Seconds(CollectibleResource::DESPAWN_TIME + 1.0f, 0.25f);
    EXPECT_EQ(Lying().size(), 2u);
    EXPECT_EQ(lying.Value(), 2);
}

TEST_F(ResourceSpawnerTest, ARemoteCountIsCheckedBeforeUse) {
    struct Case {
        std::optional<int64_t> remote;
        int32_t spawned;
        bool logged;
    };
    // Without a remote value the spawner's own count of 3 stands. Zero is a valid remote count and
    // is not logged, while a negative one becomes 0 and a huge one is cut to the maximum, both
    // with a log entry.
    const std::vector<Case> cases = {
        {std::nullopt, 3, false},
        {7, 7, false},
        {0, 0, false},
        {-4, 0, true},
        {2'000'000'000, MoneyCollectibleSpawner::MAX_SPAWN_MONEY_COUNT, true},
    };
    for (const Case& c : cases) {
        // Notes left from the previous case would add to this one's count, so world and counter
        // both start over.
        ResetWorld();
        lying.SetValue(0);
        RemoteValueTable values;
        if (c.remote) values["ENEMY_BANKNOTE_DROP_COUNT"] = *c.remote;
        RemoteConfigOverride remote(values);
        auto& spawner = Spawner<MoneyCollectibleSpawner>(banknote, 3);
        spawner.GetCountFromRemote = true;
        spawner.RemoteKey = "ENEMY_BANKNOTE_DROP_COUNT";
        LogCapture log;

        spawner.SpawnResource();

        EXPECT_EQ(lying.Value(), c.spawned) << "remote " << c.remote.value_or(-1);
        EXPECT_EQ(log.Contains("ENEMY_BANKNOTE_DROP_COUNT"), c.logged) << "remote " << c.remote.value_or(-1);
    }
}

}  // namespace
}  // namespace halvorn
