/*
 * Removes civilians at awkward moments, by pooling, destroying or unloading the scene, and checks
 * that no delayed work still acts on them. Each test brings a civilian to the middle of something,
 * takes it away, then lets enough time pass for a leftover callback to show itself.
 */
#include <gtest/gtest.h>

#include "tests/game/civilians/MineYard.h"

namespace halvorn::testing {
namespace {

class CivilianLifetime : public MineYard {};

TEST_F(CivilianLifetime, AMinerPooledInItsPauseIsNeverTouchedAgainAndComesBackAsAMinerAtOnce) {
    Mine mine = MakeMine(2);
    GemPile(40);
    CivilianAIController& miner = Miner(mine);
    ASSERT_TRUE(RunUntil([&] { return StackOf(miner).CountInStack == 1; }, 20));
    // Found while the miner still holds it, since the link from spot to worker is what the search
    // follows.
    CivilianWorkSpot* held = nullptr;
    for (CivilianWorkSpot* spot : mine.Spots)
        if (spot->Worker() == &miner) held = spot;
    ASSERT_NE(held, nullptr);

    world.Pool().Return(miner.GetGameObject());
    Seconds(3.0f);
    EXPECT_FALSE(held->IsOccupied()) << "a pooled miner holds no spot";
    EXPECT_FALSE(held->IsWorking()) << "no pause of the pooled miner starts the spot again";

    // The pool hands the same civilian out again, already initialised: the mine's restore makes it a
    // miner at once instead of waiting for a start-up that never comes again.
    world.Save().SetInt(mine.Area->SavedMinerCountSaveKey(), 1);
    Mine second = MakeMine(1);
    Seconds(1.2f);
    EXPECT_EQ(second.Area->WorkerCount(), 1);
    EXPECT_TRUE(miner.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(miner.GetTransform().Parent(), &second.Area->GetTransform());
    EXPECT_TRUE(RunUntil([&] { return miner.CurrentStateIs(CivilianStates::MineResource); }, 2));
}

TEST_F(CivilianLifetime, ASceneUnloadedInTheMiddleOfADropLeavesNothingBehindThatCallsBack) {
    MakeMine(3);
    GameObject& player = MakePlayer(AWAY);
    for (int i = 0; i < 2; ++i) Captive({-3.0f * static_cast<float>(i), 0, 12});
    Seconds(0.2f);
    for (int i = 0; i < 2; ++i) Visit(player, {-3.0f * static_cast<float>(i), 0, 12});
    Visit(player, DROP_AT, 1);
    // Half the drop time, so the unload falls while the drop is still under way.
    Seconds(DROP_TIME / 2);
    world.UnloadScene();
    Seconds(2.0f);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 0u);
    EXPECT_EQ(world.FindObject("CivilianSlotParent"), nullptr) << "the slots went with the scene";
}

TEST_F(CivilianLifetime, ACivilianDestroyedBeforeItsStartUpOrWhileSnappingIntoItsSlotIsLeftAlone) {
    CivilianAIController& early = Spawn(*captive, {0, 0, 12});
    early.SetStartState(CivilianStates::FindWorkArea);
    // One frame is too short for the start-up to finish; the 0.3 s after the destruction covers
    // the moment it would have come.
    Frames(1);
    world.Destroy(early.GetGameObject());
    Seconds(0.3f);

    GameObject& player = MakePlayer({0, 0, 10});
    CivilianAIController& follower = Captive({0, 0, 12});
    Seconds(0.2f);
    Visit(player, {0, 0, 12}, 1);
    ASSERT_TRUE(follower.CurrentStateIs(CivilianStates::FollowPlayer));
    // Just after it starts following, so it is pooled while still moving into its slot.
    Frames(2);
    world.Pool().Return(follower.GetGameObject());
    Seconds(2.0f);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 0u) << "a pooled follower leaves the trail";
}

}  // namespace
}  // namespace halvorn::testing
