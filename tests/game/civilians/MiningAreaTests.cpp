/*
 * Plays a mine area through simulated time and checks how civilians become its workers. Followers
 * are handed over one at a time while the player stands on the drop, and saved miners come back on
 * their own about a second after the start. Both routes fill the same worker count, which the
 * label shows and the save keeps. The tests step a real world and compare counts just before and
 * just after a deadline, so the margins in the waits matter. Saved values are written before the
 * mine is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "tests/game/civilians/MineYard.h"

namespace halvorn::testing {
namespace {

class MiningAreaTest : public MineYard {
protected:
    // The player with `count` freed captives, standing away from every trigger.
    GameObject& PlayerWithFollowers(int count) {
        // The captives stand 3 m apart, at x = -6, -3 and 0 for a count of three, and the player
        // visits them in that order before walking off.
        GameObject& player = MakePlayer(AWAY);
        for (int i = 0; i < count; ++i) Captive({-6.0f + 3.0f * static_cast<float>(i), 0, 12});
        Seconds(0.2f);
        for (int i = 0; i < count; ++i) Visit(player, {-6.0f + 3.0f * static_cast<float>(i), 0, 12});
        Visit(player, AWAY);
        // An EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(TrailOf(world).CivilianCount(), static_cast<size_t>(count));
        return player;
    }
};

TEST_F(MiningAreaTest, TakesOneFollowerPerRunWhileThePlayerStandsOnTheDropAndClosesUpTheTrail) {
    Mine mine = MakeMine(3);
    GameObject& player = PlayerWithFollowers(3);
    CivilianAIController* second = TrailOf(world).FollowerAt(1);
    Visit(player, DROP_AT, 1);

    // The two waits add up to DROP_TIME + 0.1 s, so they straddle the end of the first run. One
    // more DROP_TIME then completes the second run but not a third.
    Seconds(DROP_TIME - 0.1f);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 3u) << "nobody leaves before the run ends";
    Seconds(0.2f);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 2u);
    EXPECT_EQ(mine.Area->WorkerCount(), 1);
    EXPECT_EQ(TrailOf(world).FollowerAt(0), second);
    // Moving up in the list is not enough: the follower must also walk after the first slot.
    EXPECT_EQ(BrainOf(*second).Cache.PlayerFollowTarget.Get(), TrailOf(world).Slots()[0].Get());
    Seconds(DROP_TIME);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 1u);
    EXPECT_EQ(mine.Area->WorkerCount(), 2);
}

TEST_F(MiningAreaTest, LeavingTheDropInTheMiddleOfARunCancelsItAndTheFollowerStays) {
    Mine mine = MakeMine(3);
    GameObject& player = PlayerWithFollowers(2);
    Visit(player, DROP_AT, 1);
    Seconds(DROP_TIME / 2);
    Visit(player, AWAY, 1);
    // Two whole run times would let a run finish that had not been cancelled.
    Seconds(2 * DROP_TIME);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 2u);
    EXPECT_EQ(mine.Area->WorkerCount(), 0);
    EXPECT_FALSE(mine.Drop->IsWorking());
}

TEST_F(MiningAreaTest, AFullMineStopsTakingAndTheRestStayOnTheTrail) {
    Mine mine = MakeMine(1);
    GameObject& player = PlayerWithFollowers(3);
    Visit(player, DROP_AT, 1);
    // Time enough to take all three followers if the single spot did not limit it.
    Seconds(4 * DROP_TIME);
    EXPECT_EQ(mine.Area->WorkerCount(), 1);
    EXPECT_FALSE(mine.Drop->HaveCapacity);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(TrailOf(world).FollowerAt(i)->CurrentStateIs(CivilianStates::FollowPlayer));
}

TEST_F(MiningAreaTest, BringsBackItsSavedMinersASecondAfterStartAndKeepsTheCountAcrossARestart) {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / "halvorn_mining_area_restart";
    // Clears what an interrupted earlier run may have left, which would otherwise be read as saved
    // progress.
    std::filesystem::remove_all(saves);
    Restart(saves);
    world.Save().SetInt("MINER_SPAWN_ON_START1", 2);
    Mine mine = MakeMine(3);
    const Color startColour = mine.Label->TextColor;
    Seconds(0.9f);
    EXPECT_EQ(mine.Area->WorkerCount(), 0) << "nothing is restored before a second has passed";
    Seconds(0.4f);
    EXPECT_EQ(mine.Area->WorkerCount(), 2);
    EXPECT_EQ(mine.Label->Text(), "2/3");
    EXPECT_EQ(mine.Label->TextColor, startColour);
    // No captives exist yet, so the civilians found here are the restored miners.
    for (CivilianAIController* miner : world.LiveObjectsOfType<CivilianAIController>()) {
        EXPECT_TRUE(CollectOf(*miner).IsCollected) << "a restored miner cannot be led away";
        EXPECT_FALSE(miner->CurrentStateIs(CivilianStates::FollowPlayer));
    }

    // Two followers for one free spot: 2 restored + 1 taken = 3, and one stays on the trail.
    GameObject& player = PlayerWithFollowers(2);
    Visit(player, DROP_AT, 1);
    Seconds(3 * DROP_TIME);
    EXPECT_EQ(mine.Area->WorkerCount(), 3);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 1u);
    EXPECT_EQ(mine.Label->Text(), "3/3");
    EXPECT_EQ(mine.Label->TextColor, mine.Area->TextColorWhenFull);

    // The count is not written by hand this time, so the three miners can only come from what the
    // session before stored in this folder.
    Restart(saves);
    Mine again = MakeMine(3);
    Seconds(1.3f);
    EXPECT_EQ(again.Area->WorkerCount(), 3);
    EXPECT_EQ(again.Label->Text(), "3/3");
    // The world goes first, so that anything it still does with its saves happens before the
    // folder is deleted.
    _world.reset();
    std::filesystem::remove_all(saves);
}

TEST_F(MiningAreaTest, AMinerTheyCannotCollectStaysAtWorkWhenThePlayerRunsThroughIt) {
    Mine mine = MakeMine(1);
    CivilianAIController& miner = Miner(mine);
    Seconds(2.0f);
    ASSERT_EQ(mine.Area->WorkerCount(), 1);
    CollectOf(miner).SetIsCollected(true);
    GameObject& player = MakePlayer(AWAY);
    Visit(player, miner.GetTransform().Position());
    EXPECT_EQ(TrailOf(world).CivilianCount(), 0u);
    EXPECT_FALSE(miner.CurrentStateIs(CivilianStates::FollowPlayer));
}

struct SavedCountCase {
    const char* Name;
    int32_t Saved;
    int32_t Restored;
    bool Logged;
};

class MiningAreaSavedCount : public MineYard, public ::testing::WithParamInterface<SavedCountCase> {};

TEST_P(MiningAreaSavedCount, ReadsAnOutOfRangeCountAsTheNearestOneWithOneLogLine) {
    const SavedCountCase& c = GetParam();
    world.Save().SetInt("MINER_SPAWN_ON_START1", c.Saved);
    Mine mine = MakeMine(3);
    // Capturing starts before the restore delay has run out, so the line logged on restoring is
    // caught.
    LogCapture log;
    Seconds(1.3f);
    EXPECT_EQ(mine.Area->WorkerCount(), c.Restored);
    // Counting pool instances too shows civilians spawned beyond the limit, which the worker count
    // alone could hide.
    EXPECT_EQ(world.Pool().InstanceCount(*civilian), static_cast<size_t>(c.Restored));
    size_t lines = 0;
    for (const auto& entry : log.Entries())
        lines += entry.Message.find("MINER_SPAWN_ON_START1") != std::string::npos;
    EXPECT_EQ(lines, c.Logged ? 1u : 0u);
}

// With three spots the count is held to 0..3: -4 gives 0, while 5 and the largest int32 give 3. A
// value already in range passes without a log line.
INSTANTIATE_TEST_SUITE_P(
    Counts, MiningAreaSavedCount,
    ::testing::Values(SavedCountCase{"InRange", 2, 2, false}, SavedCountCase{"Negative", -4, 0, true},
                      SavedCountCase{"AboveTheSpots", 5, 3, true},
                      SavedCountCase{"Huge", std::numeric_limits<int32_t>::max(), 3, true}),
    [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace halvorn::testing
