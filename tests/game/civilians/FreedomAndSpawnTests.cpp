/*
 * Tests civilians beyond the trail: an area that restores a saved number of them and lets them
 * wander, a saver that keeps a count under a save key, and spawn points that refill once a captive
 * has left. The fixtures build on each other, FreedomYard adding one fixed area to the yard and
 * SpawnYard a spawner with a row of points. Saved values are read when a component starts, so a
 * test fills the store first and activates the component afterwards. One test lets the area and
 * the saver share a key, to show which of them writes and when.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "game/civilians/CivilianCountSaver.h"
#include "game/civilians/CivilianSpawnPoint.h"
#include "game/civilians/CivilianSpawner.h"
#include "game/civilians/FreedomArea.h"
#include "tests/game/civilians/CivilianYard.h"

namespace halvorn::testing {
namespace {

constexpr Vector3 FREEDOM_AT{4, 0, -10};
constexpr const char* FREEDOM_KEY = "FREEDOM_B1";

class FreedomYard : public CivilianYard {
protected:
    FreedomArea& Freedom() {
        GameObject& object = Make("Freedom");
        // Inactive until size, key and template are set, so the area cannot start without them. A
        // saved count has to be in the store before this call.
        object.SetActive(false);
        object.GetTransform().SetPosition(FREEDOM_AT);
        auto& area = object.AddComponent<FreedomArea>();
        area.AreaSize = {8, 4};
        area.SaveKey = FREEDOM_KEY;
        area.CivilianTemplate = civilian;
        object.SetActive(true);
        return area;
    }

    // The 4 and 2 are half of the AreaSize given in Freedom and must change with it. Without a
    // margin the area covers x from 0 to 8 and z from -12 to -8.
    static bool Inside(Vector3 point, float margin = 0.0f) {
        return point.x >= FREEDOM_AT.x - 4 - margin && point.x <= FREEDOM_AT.x + 4 + margin &&
               point.z >= FREEDOM_AT.z - 2 - margin && point.z <= FREEDOM_AT.z + 2 + margin;
    }
};

struct FreedomCountCase {
    const char* Name;
    // Empty means that the key is never written, which is different from a saved 0.
    std::optional<int32_t> Saved;
    int32_t Made;
    bool Logged;
};

class FreedomAreaCount : public FreedomYard, public ::testing::WithParamInterface<FreedomCountCase> {};

TEST_P(FreedomAreaCount, BringsBackItsSavedCiviliansFreeAndInsideTheArea) {
    const FreedomCountCase& c = GetParam();
    if (c.Saved) world.Save().SetInt(FREEDOM_KEY, *c.Saved);
    // Opened before the area exists, so that a message logged while the area starts is caught too.
    LogCapture log;
    FreedomArea& area = Freedom();
    Seconds(0.3f);
    const std::vector<CivilianAIController*> made = world.LiveObjectsOfType<CivilianAIController>();
    EXPECT_EQ(static_cast<int32_t>(made.size()), c.Made);
    EXPECT_EQ(area.FreedomCivilianCount(), c.Made);
    for (const CivilianAIController* one : made) {
        EXPECT_TRUE(one->CurrentStateIs(CivilianStates::Freedom));
        EXPECT_EQ(one->GetTransform().Parent(), &area.GetTransform());
    }
    size_t lines = 0;
    // Adds 1 for each entry that names the key, so a bad value has to be reported exactly once and
    // a good one not at all.
    for (const auto& entry : log.Entries()) lines += entry.Message.find(FREEDOM_KEY) != std::string::npos;
    EXPECT_EQ(lines, c.Logged ? 1u : 0u);
}

// A saved count is held to 0 to 100: -2 makes nobody and 250 makes 100, each with one log line,
// while 3 and an absent key pass silently.
INSTANTIATE_TEST_SUITE_P(Counts, FreedomAreaCount,
                         ::testing::Values(FreedomCountCase{"Absent", std::nullopt, 0, false},
                                           FreedomCountCase{"Three", 3, 3, false},
                                           FreedomCountCase{"Negative", -2, 0, true},
                                           FreedomCountCase{"AboveAHundred", 250, 100, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(FreedomYard, RandomPointsLieOnTheGroundInsideTheAreaAndCoverIt) {
    FreedomArea& area = Freedom();
    Frames(1);
    // Starting limits far outside the yard, so the first point replaces all four.
    float lowX = 1e9f, highX = -1e9f, lowZ = 1e9f, highZ = -1e9f;
    for (int i = 0; i < 500; ++i) {
        const Vector3 point = area.GetRandomPointOnArea();
        ASSERT_TRUE(Inside(point)) << point.x << ", " << point.z;
        ASSERT_EQ(point.y, 0.0f);
        lowX = std::min(lowX, point.x), highX = std::max(highX, point.x);
        lowZ = std::min(lowZ, point.z), highZ = std::max(highZ, point.z);
    }
    // The extremes must come within 0.5 m of each edge, here below x = 0.5. That strip is a
    // sixteenth of the width, so with 500 evenly spread points a miss is next to impossible.
    EXPECT_LT(lowX, FREEDOM_AT.x - 3.5f);
    EXPECT_GT(highX, FREEDOM_AT.x + 3.5f);
    EXPECT_LT(lowZ, FREEDOM_AT.z - 1.5f);
    EXPECT_GT(highZ, FREEDOM_AT.z + 1.5f);
}

TEST_F(FreedomYard, SavesOnlyACountThatChangedSoAnotherWriterOfTheKeyKeepsItsValue) {
    world.Save().SetInt(FREEDOM_KEY, 2);
    FreedomArea& area = Freedom();
    GameObject& saverObject = Make("Saver");
    saverObject.SetActive(false);
    auto& saver = saverObject.AddComponent<CivilianCountSaver>();
    saver.SaveKey = FREEDOM_KEY;
    saverObject.SetActive(true);
    Seconds(0.3f);
    // The saver also started from the saved 2, and adding one writes 3 at once. The area still
    // counts 2 and knows nothing of the change.
    saver.AddCivilian();
    ASSERT_EQ(world.Save().GetInt(FREEDOM_KEY), 3);
    // Switching off is the area's moment to save. Its count is still the 2 it restored, so it must
    // not write that over the 3.
    area.GetGameObject().SetActive(false);
    EXPECT_EQ(world.Save().GetInt(FREEDOM_KEY), 3);

    world.Save().DeleteKey(FREEDOM_KEY);
    area.GetGameObject().SetActive(true);
    area.GetGameObject().SetActive(false);
    EXPECT_FALSE(world.Save().HasKey(FREEDOM_KEY)) << "an unchanged count writes nothing";
}

TEST_F(FreedomYard, TheCountSaverHoldsItsSavedCountToAHundredAndSavesOnlyWhenAsked) {
    world.Save().SetInt("SOLDIERS", 400);
    GameObject& object = Make("Saver");
    object.SetActive(false);
    auto& saver = object.AddComponent<CivilianCountSaver>();
    saver.SaveKey = "SOLDIERS";
    object.SetActive(true);
    // The limit applies to the count in memory; the store keeps its 400 until Save writes 100 - 1
    // = 99.
    EXPECT_EQ(saver.GetCivilianCount(), 100);
    saver.RemoveCivilian();
    EXPECT_EQ(world.Save().GetInt("SOLDIERS"), 400) << "removing does not save";
    saver.Save();
    EXPECT_EQ(world.Save().GetInt("SOLDIERS"), 99);
    saver.DeleteSave();
    // Adding wrote to the store at once in the test above, but after DeleteSave it must not bring
    // the key back.
    saver.AddCivilian();
    EXPECT_FALSE(world.Save().HasKey("SOLDIERS"));
}

class SpawnYard : public FreedomYard {
protected:
    CivilianSpawner& Spawner(int points, float spawnTime, int onAwake) {
        GameObject& root = Make("Spawner");
        root.SetActive(false);
        auto& spawner = root.AddComponent<CivilianSpawner>();
        spawner.Civilian = civilian;
        // Equal limits leave no room for chance, so a test can rely on the exact spawn time.
        spawner.MinSpawnTime = spawnTime;
        spawner.MaxSpawnTime = spawnTime;
        GameObject& parent = Make("Points", root);
        spawner.SpawnPointsParent = Ref<Transform>(&parent.GetTransform(), parent.GetHandleId());
        for (int i = 0; i < points; ++i) {
            GameObject& point = Make("Point" + std::to_string(i), parent);
            point.GetTransform().SetPosition({-10.0f + 10.0f * static_cast<float>(i), 0, 12});
            // The first `onAwake` points start full and the rest empty: Spawner(2, 5.0f, 1) fills
            // the point at x = -10 and leaves the one at x = 0.
            point.AddComponent<CivilianSpawnPoint>().SpawnCivilianOnAwake = i < onAwake;
        }
        root.SetActive(true);
        return spawner;
    }

    // Looks at direct children only, so a civilian stops counting as soon as it gets another
    // parent, even if it still stands at the point. Null means that nobody waits.
    static CivilianAIController* Waiting(const CivilianSpawnPoint& point) {
        for (const Transform* child : point.GetTransform().Children())
            if (auto* one = child->GetGameObject().GetComponent<CivilianAIController>()) return one;
        return nullptr;
    }
};

TEST_F(SpawnYard, AFreedCaptiveIsReplacedOneSpawnTimeLaterAndOnlyThePointsOnAwakeStartFull) {
    CivilianSpawner& spawner = Spawner(2, 5.0f, 1);
    spawner.ActivateSpawner(true);
    CivilianSpawnPoint& first = *spawner.SpawnPoints()[0];
    CivilianSpawnPoint& second = *spawner.SpawnPoints()[1];
    Seconds(0.2f);
    CivilianAIController* waiting = Waiting(first);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->CurrentStateIs(CivilianStates::Fear));
    EXPECT_TRUE(waiting->IsActive());
    EXPECT_LE(
        Vector3::Distance(Flat(waiting->GetTransform().Position()), Flat(first.GetTransform().Position())),
        2.0f);
    EXPECT_EQ(Waiting(second), nullptr);

    GameObject& player = MakePlayer(AWAY);
    Frames(1);
    Visit(player, waiting->GetTransform().Position());
    Visit(player, AWAY);
    ASSERT_EQ(TrailOf(world).CivilianCount(), 1u);
    // The freed captive runs to its slot and leaves the point when it takes it.
    for (int i = 0; i < 500 && !first.IsSpawnPointEmpty(); ++i) Frames(1);
    ASSERT_TRUE(first.IsSpawnPointEmpty());
    // The first point's 5 s run from the moment it became empty: 4.8 s is too early, and 0.4 s
    // more makes 5.2. The second point has been empty since activation, and 0.2 + 4.8 s plus the
    // frames between take it past 5.
    Seconds(4.8f);
    EXPECT_TRUE(first.IsSpawnPointEmpty()) << "not before the spawn time";
    EXPECT_NE(Waiting(second), nullptr) << "the empty point filled after its spawn time";
    Seconds(0.4f);
    ASSERT_NE(Waiting(first), nullptr);
    EXPECT_TRUE(Waiting(first)->CurrentStateIs(CivilianStates::Fear));
}

TEST_F(SpawnYard, APassedBaseMakesOneFreeCivilianThatWandersTheFreedomArea) {
    Freedom();
    // A spawn time of 30 s separates the two ways to spawn: a civilian that is there after 0.3 s
    // cannot have come from the timer.
    CivilianSpawner& spawner = Spawner(1, 30.0f, 0);
    spawner.ActivateSpawner(false);
    CivilianSpawnPoint& point = *spawner.SpawnPoints()[0];
    point.PassedBase(true);
    point.ActivateSpawnPoint(true);
    Seconds(0.3f);
    const std::vector<CivilianAIController*> made = world.LiveObjectsOfType<CivilianAIController>();
    ASSERT_EQ(made.size(), 1u) << "a passed base spawns at once";
    CivilianAIController& free = *made[0];
    EXPECT_TRUE(free.CurrentStateIs(CivilianStates::Freedom));
    EXPECT_TRUE(point.IsSpawnPointEmpty()) << "the free civilian belongs to the freedom area";

    int arrivals = 0;
    bool wasThere = false;
    // 45 s is longer than the spawn time of 30, so a point that still refilled would show a second
    // civilian by the end.
    for (float t = 0; t < 45.0f; t += FRAME) {
        Frames(1);
        const bool there = BrainOf(free).Cache.ReachTarget;
        // Counts only the change from walking to arrived, since the flag stays set during the
        // whole wait.
        if (there && !wasThere) {
            ++arrivals;
            EXPECT_TRUE(Inside(free.GetTransform().Position(), 0.3f));
        }
        wasThere = there;
    }
    EXPECT_GE(arrivals, 3) << "it walks on after each wait of 10 to 15 s";
    EXPECT_LE(arrivals, 5);
    EXPECT_EQ(world.LiveObjectsOfType<CivilianAIController>().size(), 1u) << "and no second one appears";
}

TEST_F(FreedomYard, AFreeCivilianKeepsItsWaitingTimeAcrossItsStaysInFreedom) {
    Freedom();
    CivilianAIController& free = Spawn(*civilian, FREEDOM_AT);
    free.SetStartState(CivilianStates::Freedom);
    free.SetActive(true);
    Seconds(0.2f);
    // Looks at the flag before running a frame, so an arrival already made returns at once; gives
    // up after 20 s.
    const auto arrive = [&] {
        for (float t = 0; t < 20.0f; t += FRAME) {
            if (BrainOf(free).Cache.ReachTarget) return true;
            Frames(1);
        }
        return false;
    };
    ASSERT_TRUE(arrive());
    Seconds(5.0f);
    free.DebugChangeState(CivilianStates::Fear);
    free.SetFreedom();
    // Lets the new stay begin, so that the next check does not take the earlier arrival for a new
    // one.
    Frames(2);
    ASSERT_TRUE(arrive());
    // The new wait is 10 to 15 s, of which 5 have passed already.
    float waited = 0.0f;
    while (BrainOf(free).Cache.ReachTarget && waited < 20.0f) {
        Frames(1);
        waited += FRAME;
    }
    // With a drawn wait of 12 s, 12 - 5 = 7 s are left to measure. A timer begun again from zero
    // would run for 10 to 15 s, past the upper limit in all but its shortest draws. Two frames of
    // slack cover the stepping.
    EXPECT_GE(waited, 5.0f - 2 * FRAME);
    EXPECT_LE(waited, 10.0f + 2 * FRAME);
}

}  // namespace
}  // namespace halvorn::testing
