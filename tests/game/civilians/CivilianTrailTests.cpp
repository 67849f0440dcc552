/*
 * Tests how captives become followers of the player, line up in a world's trail and fall back to
 * fear, and how a start state set before or after start-up takes hold. A typical test makes a
 * player and some captives in the walled yard, moves the player onto a captive so that physics
 * notices the touch, then reads the controller's state, the collect collider and the trail. The
 * trail is looked up by world, and frames must pass between making objects and reading slots or
 * states, because start-up takes time.
 */
#include <gtest/gtest.h>

#include "engine/services/HapticDevice.h"
#include "engine/services/ServiceSlot.h"
#include "game/civilians/CivilianStates.h"
#include "tests/game/civilians/CivilianYard.h"

namespace halvorn::testing {
namespace {

class CivilianTrailTest : public CivilianYard {
protected:
    // Declared before useHaptics, which is built from it: members are destroyed in reverse order,
    // so the device outlives the object that refers to it.
    RecordingHapticDevice haptics;
    ScopedService<HapticDevice> useHaptics{haptics};

    // Captives 3 m apart along x at z = 12, north of the wall; each initialised and cowering.
    std::vector<CivilianAIController*> Captives(int count) {
        std::vector<CivilianAIController*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(&Captive({-6.0f + 3.0f * static_cast<float>(i), 0, 12}));
        // A captive cowers only once its start-up, a tenth of a second, is over; one wait of 0.2 s
        // covers all of them together.
        Seconds(0.2f);
        return made;
    }

    // Drives the player's body by physics along +z, as its movement does.
    void Walk(GameObject& player, float metres, float speed = 5.0f) {
        Rigidbody& body = *player.GetComponent<Rigidbody>();
        // The cast drops a part step, so apart from rounding the walk can end up to one step short
        // of `metres`.
        const int frames = static_cast<int>(metres / (speed * FRAME));
        for (int i = 0; i < frames; ++i) {
            // One step, then one frame, so the trail sees the player all along the way and not as
            // a single jump.
            body.MovePosition(body.Position() + Vector3{0, 0, speed * FRAME});
            Frames(1);
        }
    }
};

TEST_F(CivilianTrailTest, FreesUpToTheFollowerCountAndRefusesTheNextWithoutAWordUntilThereIsRoom) {
    GameObject& player = MakePlayer(AWAY, 3);
    const std::vector<CivilianAIController*> captives = Captives(4);
    for (CivilianAIController* one : captives) EXPECT_TRUE(one->CurrentStateIs(CivilianStates::Fear));

    // The player's capsule (radius 0.4) meets a collect sphere (radius 0.6) within 1 m, less than
    // the 3 m between captives, so a visit touches one waiting captive. Going back AWAY ends the
    // contact, which makes the next visit a new touch.
    for (int i = 0; i < 4; ++i) {
        Visit(player, captives[static_cast<size_t>(i)]->GetTransform().Position());
        Visit(player, AWAY);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(captives[static_cast<size_t>(i)]->CurrentStateIs(CivilianStates::FollowPlayer)) << i;
        EXPECT_TRUE(CollectOf(*captives[static_cast<size_t>(i)]).IsCollected) << i;
    }
    CivilianAIController& fourth = *captives[3];
    EXPECT_TRUE(fourth.CurrentStateIs(CivilianStates::Fear));
    EXPECT_FALSE(CollectOf(fourth).IsCollected);
    // One light impact for each captive let in, three in all; a refusal that also gave one would
    // make the list four long.
    EXPECT_EQ(haptics.Played, std::vector<HapticTypes>(3, HapticTypes::LightImpact));
    EXPECT_EQ(TrailOf(world).CivilianCount(), 3u);

    // One follower leaves the trail: the next touch of the fourth asks again and gets in.
    TrailOf(world).GetFirstCivilian();
    Visit(player, fourth.GetTransform().Position());
    EXPECT_TRUE(fourth.CurrentStateIs(CivilianStates::FollowPlayer));
    EXPECT_TRUE(CollectOf(fourth).IsCollected);
    // Three followers, less the one taken off, plus the fourth, make three again.
    EXPECT_EQ(TrailOf(world).CivilianCount(), 3u);
}

TEST_F(CivilianTrailTest, TheSlotsLineUpOffsetApartBehindTheWalkingPlayerAndTheFollowersRideInThem) {
    GameObject& player = MakePlayer({0, 0, 4}, 3);
    Frames(1);
    const auto& slots = TrailOf(world).Slots();
    ASSERT_EQ(slots.size(), 3u);
    const float offset = player.GetComponent<PlayerCivilianController>()->Offset;
    // Before any walking, slot 0 lies on the player at z = 4 and slot i lies i offsets behind it,
    // so the last of the three is at 4 - 2 * offset.
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_TRUE(Near(slots[i]->Position(), {0, 0, 4 - offset * static_cast<float>(i)}, 0.01f)) << i;

    const std::vector<CivilianAIController*> captives = Captives(3);
    for (CivilianAIController* one : captives) Visit(player, one->GetTransform().Position());
    // The visits left the player at z = 12, from where a 10 m walk would end at 22, outside the
    // yard's edge at 20. From z = 4 it ends near 14.
    player.GetTransform().SetPosition({0, 0, 4});
    Walk(player, 10.0f);
    Seconds(3.0f);

    // Starts as the player and becomes the slot just checked, so each gap is measured between
    // neighbours and not back to the player.
    Vector3 leader = player.GetTransform().Position();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Vector3 slot = slots[i]->Position();
        EXPECT_LT(slot.z, leader.z) << "slot " << i << " is behind what it follows";
        const float gap = Vector3::Distance(Flat(slot), Flat(leader));
        EXPECT_GE(gap, offset - 0.05f) << i;
        EXPECT_LE(gap, 2 * offset + 0.05f) << i;
        CivilianAIController& follower = *TrailOf(world).FollowerAt(i);
        // Riding in a slot means being its child at local zero: the slot's movement then carries
        // the follower along.
        EXPECT_EQ(follower.GetTransform().Parent(), slots[i].Get()) << i;
        EXPECT_TRUE(Near(follower.GetTransform().LocalPosition(), Vector3::Zero(), 0.02f)) << i;
        leader = slot;
    }
}

TEST_F(CivilianTrailTest, ThePlayersDeathSendsEveryFollowerBackToFearWhereItStandsReadyToBeFreedAgain) {
    GameObject& player = MakePlayer({0, 0, 4}, 10);
    const std::vector<CivilianAIController*> captives = Captives(3);
    for (CivilianAIController* one : captives) Visit(player, one->GetTransform().Position());
    Visit(player, {0, 0, 4});
    Seconds(2.0f);

    std::vector<Vector3> standing;
    // World positions from before the death; comparing them afterwards shows that leaving the
    // parent moved nobody.
    for (CivilianAIController* one : captives) standing.push_back(one->GetTransform().Position());
    // No frame runs between setting the flag and the checks, so the trail has to empty and the
    // states have to change within SetValue itself.
    playerAlive->SetValue(false);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 0u);
    for (size_t i = 0; i < captives.size(); ++i) {
        CivilianAIController& one = *captives[i];
        EXPECT_TRUE(one.CurrentStateIs(CivilianStates::Fear)) << i;
        EXPECT_FALSE(CollectOf(one).IsCollected) << i;
        EXPECT_EQ(one.GetTransform().Parent(), nullptr) << i;
        EXPECT_TRUE(Near(one.GetTransform().Position(), standing[i], 0.01f)) << i;
    }

    // The flag is still false during these visits, so being freed again must not depend on its
    // turning true. Moving AWAY first ends contacts left from before.
    Visit(player, AWAY);
    for (CivilianAIController* one : captives) {
        Visit(player, one->GetTransform().Position());
        Visit(player, AWAY);
    }
    EXPECT_EQ(TrailOf(world).CivilianCount(), 3u);
    for (CivilianAIController* one : captives) EXPECT_TRUE(one->CurrentStateIs(CivilianStates::FollowPlayer));
}

// One order of events for a start state: FearOnAwake picks the captive template over the plain
// civilian, and AfterInit puts the SetStartState call after start-up instead of before it.
struct StartCase {
    const char* Name;
    bool FearOnAwake;
    bool AfterInit;
    CivilianStates Expected;
};

class CivilianStartState : public CivilianYard, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CivilianStartState, WaitsForInitialisationAndYieldsToFearOnAwake) {
    const StartCase& c = GetParam();
    CivilianAIController& one = Spawn(c.FearOnAwake ? *captive : *civilian, {0, 0, -10});
    if (c.AfterInit) {
        Seconds(0.2f);
        ASSERT_TRUE(one.IsInitialized());
    }
    one.SetStartState(CivilianStates::FindWorkArea);
    if (!c.AfterInit) {
        EXPECT_FALSE(one.CurrentStateIs(CivilianStates::FindWorkArea)) << "nothing happens before start-up";
        // 0.06 s falls inside the 0.1 s start-up; the 0.2 s further down brings the total to 0.26
        // s, well past it.
        Seconds(0.06f);
        EXPECT_FALSE(one.IsInitialized()) << "start-up takes a tenth of a second";
    }
    Seconds(0.2f);
    EXPECT_TRUE(one.CurrentStateIs(c.Expected));
}

// Fear wins only when the start state was set before start-up, so BeforeWithFear alone ends in
// Fear. In AfterWithFear start-up is already over, and the call moves the captive on to
// FindWorkArea.
INSTANTIATE_TEST_SUITE_P(Cases, CivilianStartState,
                         ::testing::Values(StartCase{"Before", false, false, CivilianStates::FindWorkArea},
                                           StartCase{"BeforeWithFear", true, false, CivilianStates::Fear},
                                           StartCase{"After", false, true, CivilianStates::FindWorkArea},
                                           StartCase{"AfterWithFear", true, true,
                                                     CivilianStates::FindWorkArea}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(CivilianTrailTest, TwoWorldsKeepTwoTrails) {
    MakePlayer({0, 0, 4}, 10);
    World other;
    GameObject& otherPlayer = other.CreateObject("Player");
    otherPlayer.SetActive(false);
    // Set while the object is inactive, so the trail becomes active with the limit of 2 in place.
    // The slot counts below, 10 and 2, follow the two limits.
    otherPlayer.AddComponent<PlayerCivilianController>().MaxFollowerCount = 2;
    otherPlayer.SetActive(true);
    other.Tick(FRAME);
    const std::vector<CivilianAIController*> captives = Captives(1);
    Visit(*world.FindObject("Player"), captives[0]->GetTransform().Position());

    EXPECT_EQ(TrailOf(world).Slots().size(), 10u);
    EXPECT_EQ(TrailOf(other).Slots().size(), 2u);
    EXPECT_EQ(TrailOf(world).CivilianCount(), 1u);
    EXPECT_EQ(TrailOf(other).CivilianCount(), 0u);
    // Two nulls would compare equal and fail here, so at least one world must really hold such an
    // object.
    EXPECT_NE(other.FindObject("CivilianSlotParent"), world.FindObject("CivilianSlotParent"));
}

}  // namespace
}  // namespace halvorn::testing
