/*
 * Walks carriers into trigger zones and checks how items move between the carrier's own pile and
 * the area it stands in. Entering a zone makes that area current, and a timed run then moves one
 * item at a time until there is nothing left to move or no room for it. Givers keep looking at a
 * full area, a plain player taker waits until it enters again, and the gem taker polls its pile
 * and speeds up during a visit. The order matters throughout: fill the pile, walk in, then let
 * time pass, because WalkTo itself runs a single frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/HapticDevice.h"
#include "game/economy/stacks/BulletDeliveryArea.h"
#include "game/economy/stacks/EndlessPickupArea.h"
#include "game/economy/stacks/GemDeliveryArea.h"
#include "game/economy/stacks/PlayerBulletStackGiver.h"
#include "game/economy/stacks/PlayerGemStackTaker.h"
#include "game/economy/stacks/PlayerStackArea.h"
#include "game/economy/stacks/PlayerStackTaker.h"
#include "game/framework/SoundIds.h"
#include "tests/game/economy/stacks/StackScene.h"

namespace halvorn::testing {
namespace {

constexpr Vector3 AWAY{-20, 0, 0};
constexpr Vector3 BOX_AT{0, 0, 0};
constexpr float RUN = 0.1f;

class GiverTakerTest : public StackScene {
protected:
    // Declared before the scoped registration that refers to it, so it is built first and
    // destroyed last.
    RecordingAudioDevice audio;
    ScopedService<AudioDevice> useAudio{audio};

    // A carrier with a pile of `slots` slots under it and a process of type P working that pile.
    template <class P>
    P& CarrierWith(const std::string& name, int slots, PlayerStackArea*& pile) {
        // The carrier stays inactive until the pile, the duration and the stack reference are set;
        // activating it earlier would start the process with unset fields. The pile's capacity
        // equals its slot count, so it is full exactly when its slots are.
        GameObject& carrier = Carrier(name);
        GameObject& pileObject = Make(name + "Pile", carrier);
        pile = &AddStack<PlayerStackArea>(pileObject, slots, slots);
        P& process = carrier.AddComponent<P>();
        process.ProcessingDuration = RUN;
        // Process types without a StackController member skip the assignment at compile time, so
        // one helper can build them too.
        if constexpr (requires { process.StackController; })
            process.StackController = pile->template Handle<StackArea>();
        carrier.SetActive(true);
        return process;
    }
    template <class Area>
    Area& Box(const std::string& name, int slots, int32_t capacity, Vector3 at = BOX_AT) {
        Area& area = Stack<Area>(name, slots, capacity, at);
        AddZone(area.GetGameObject());
        return area;
    }
    // Frames until the condition holds, at most `seconds`; the game time it took.
    float Until(const std::function<bool()>& done, float seconds) {
        // The elapsed time is returned on a timeout as well, so a caller has to check the
        // condition again to know whether it was met.
        const double start = world.GetTime().GameTime();
        while (!done() && world.GetTime().GameTime() - start < seconds) Frames(1);
        return static_cast<float>(world.GetTime().GameTime() - start);
    }
};

TEST_F(GiverTakerTest, AnEmptyGiverRunsOnceAndStopsThenGivesOnePerRunUntilTheBoxIsFull) {
    PlayerStackArea* pile = nullptr;
    auto& giver = CarrierWith<PlayerBulletStackGiver>("Player", 5, pile);
    auto& box = Box<BulletDeliveryArea>("TurretBox", 4, 2);

    WalkTo(giver.GetGameObject(), BOX_AT);
    EXPECT_EQ(giver.CurrentArea(), &box);
    EXPECT_TRUE(giver.IsWorking());
    Seconds(1.0f);
    EXPECT_FALSE(giver.IsWorking()) << "nothing to give: it stops after one run";
    EXPECT_EQ(box.CountInStack, 0);

    Fill(*pile, bullet, 3);
    // Standing in the zone with a newly filled pile is not what is tested here; leaving and
    // entering again begins a new visit.
    WalkTo(giver.GetGameObject(), AWAY);
    WalkTo(giver.GetGameObject(), BOX_AT);
    // 0.15 s lies after the end of the first run at 0.1 s and before the end of the second at 0.2
    // s, so exactly one bullet has moved. Another 0.1 s covers the second run, and the box is then
    // full at its capacity of 2 although it has 4 slots.
    Seconds(RUN + 0.05f);
    EXPECT_EQ(box.CountInStack, 1);
    Seconds(RUN);
    EXPECT_EQ(box.CountInStack, 2);
    EXPECT_EQ(pile->CountInStack, 1);
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::BulletDrop)), 2u);

    // The turret uses a bullet; the waiting giver sees the room at its next look, at most a retry later.
    Seconds(1.0f);
    EXPECT_EQ(pile->CountInStack, 1);
    box.GetFromStack();
    const float waited = Until([&] { return box.CountInStack == 2; }, 1.0f);
    EXPECT_EQ(box.CountInStack, 2);
    // The worst case is a look that has just failed: one whole retry interval, then one run, with
    // two frames of slack for rounding to frame steps.
    EXPECT_LE(waited, StackGiver::RETRY_INTERVAL + RUN + 2 * FRAME);
    EXPECT_EQ(pile->CountInStack, 0);
}

TEST_F(GiverTakerTest, AGiverWhoseBoxWasFilledByAnotherKeepsItsBulletAndGivesItWhenThereIsRoom) {
    PlayerStackArea* firstPile = nullptr;
    PlayerStackArea* secondPile = nullptr;
    auto& first = CarrierWith<BulletStackGiver>("First", 2, firstPile);
    auto& second = CarrierWith<BulletStackGiver>("Second", 2, secondPile);
    auto& box = Box<BulletDeliveryArea>("TurretBox", 3, 1);
    Fill(*firstPile, bullet, 1);
    std::vector<Ref<ResourceObject>> kept = Fill(*secondPile, bullet, 1);
    // Flying onto the pile takes 0.1 s of hop and 0.2 s of homing, so the bullets have landed by
    // now. A bullet found flying later could then only have been launched by a giver.
    Seconds(0.5f);

    // The first carrier is moved without running a frame, so both enter in the same physics step
    // and both begin a run while the box still has its single place free.
    first.GetGameObject().GetTransform().SetPosition(BOX_AT);
    WalkTo(second.GetGameObject(), BOX_AT);
    Seconds(RUN + 0.05f);
    ASSERT_EQ(box.CountInStack, 1);
    // One bullet in the box and one left on the piles: none was lost or doubled in the contest.
    EXPECT_EQ(firstPile->CountInStack + secondPile->CountInStack, 1);
    // Which giver wins depends on update order, so the loser is worked out and not assumed.
    StackArea& loser = firstPile->CountInStack == 1 ? *firstPile : *secondPile;
    ResourceObject* waiting = loser.Points[0]->GetGameObject().GetComponentInChildren<ResourceObject>();
    ASSERT_NE(waiting, nullptr) << "the bullet stays on the giver's own stack";
    EXPECT_FALSE(waiting->IsFlying());

    Seconds(1.0f);
    EXPECT_EQ(loser.CountInStack, 1) << "it keeps looking, and keeps its bullet";
    box.GetFromStack()->Despawn();
    Until([&] { return box.CountInStack == 1; }, 1.0f);
    EXPECT_EQ(loser.CountInStack, 0);
    // The same object that waited on the loser's pile has to arrive, not a replacement.
    EXPECT_EQ(waiting->GetTransform().Parent(), box.Points[0].Get());
}

TEST_F(GiverTakerTest, EachGiverServesOnlyItsKindOfArea) {
    struct Case {
        std::string Name;
        std::function<StackGiver&(PlayerStackArea*&)> MakeGiver;
        std::function<StackArea&()> MakeArea;
        bool Served;
    };
    // The cases share one world, so their areas lie 10 apart, well clear of each other's zones of
    // size 2. The makers are functions so that nothing is built before its own case runs.
    const std::vector<Case> cases = {
        {"bullet giver at a bullet box",
         [&](auto& pile) -> StackGiver& { return CarrierWith<BulletStackGiver>("G1", 2, pile); },
         [&]() -> StackArea& {
             return Box<BulletDeliveryArea>("A1", 2, 2, {0, 0, 10});
         },
         true},
        {"bullet giver at a plain drop point",
         [&](auto& pile) -> StackGiver& { return CarrierWith<BulletStackGiver>("G2", 2, pile); },
         [&]() -> StackArea& {
             return Box<DeliveryArea>("A2", 2, 2, {0, 0, 20});
         },
         false},
        {"plain giver at a gem pile",
         [&](auto& pile) -> StackGiver& { return CarrierWith<StackGiver>("G3", 2, pile); },
         [&]() -> StackArea& {
             return Box<GemDeliveryArea>("A3", 2, 2, {0, 0, 30});
         },
         true},
        {"plain giver at a bullet box",
         [&](auto& pile) -> StackGiver& { return CarrierWith<StackGiver>("G4", 2, pile); },
         [&]() -> StackArea& {
             return Box<BulletDeliveryArea>("A4", 2, 2, {0, 0, 40});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerStackArea* pile = nullptr;
        StackGiver& giver = c.MakeGiver(pile);
        StackArea& area = c.MakeArea();
        // Bullets are used in every case, even at the gem pile, so the kind of area decides the
        // outcome and not the kind of item.
        Fill(*pile, bullet, 1);
        WalkTo(giver.GetGameObject(), area.GetTransform().Position());
        Seconds(RUN + 0.1f);
        EXPECT_EQ(area.CountInStack, c.Served ? 1 : 0);
        EXPECT_EQ(pile->CountInStack, c.Served ? 0 : 1);
    }
}

TEST_F(GiverTakerTest, LeavingTheAreaStopsTheRunAndTheRetries) {
    PlayerStackArea* pile = nullptr;
    auto& giver = CarrierWith<StackGiver>("Carrier", 3, pile);
    // One slot but a capacity of 0: the area counts as full while it is empty, and SetCapacity can
    // open it later without removing anything.
    auto& full = Box<DeliveryArea>("Cart", 1, 0);
    auto& open = Box<DeliveryArea>("Drop", 2, 2, {0, 0, 10});
    Fill(*pile, bullet, 3);

    WalkTo(giver.GetGameObject(), BOX_AT);
    EXPECT_FALSE(giver.IsWorking()) << "a full area is only looked at again later";
    WalkTo(giver.GetGameObject(), AWAY);
    EXPECT_EQ(giver.CurrentArea(), nullptr);
    // Room appears only after the carrier has left. A look still pending from the visit would now
    // succeed if it remembered the old area.
    SetCapacity(full, 1);
    Seconds(1.0f);
    EXPECT_EQ(full.CountInStack, 0) << "the pending look found no area";

    WalkTo(giver.GetGameObject(), open.GetTransform().Position());
    // Leaving halfway through a run must drop its progress to zero and keep the item; the pile
    // still holds all 3 afterwards.
    Seconds(RUN / 2);
    WalkTo(giver.GetGameObject(), AWAY);
    EXPECT_FALSE(giver.IsWorking());
    EXPECT_EQ(giver.CurrentProcessPercentage, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(open.CountInStack, 0);
    EXPECT_EQ(pile->CountInStack, 3);
}

TEST_F(GiverTakerTest, AFullTakerTakesNothingUntilItEntersAgain) {
    PlayerStackArea* pile = nullptr;
    auto& taker = CarrierWith<PlayerStackTaker>("Player", 2, pile);
    // Built inactive so that the item to hand out is set before the area comes alive.
    GameObject& table = Inactive("BulletTable");
    table.GetTransform().SetPosition({0, 0, 5});
    AddZone(table);
    auto& source = table.AddComponent<EndlessPickupArea>();
    source.ObjectToSpawn = &bullet;
    table.SetActive(true);
    int handedOut = 0;
    source.OnGiveStack.Subscribe([&handedOut] { ++handedOut; });

    Fill(*pile, bullet, 2);
    WalkTo(taker.GetGameObject(), {0, 0, 5});
    EXPECT_EQ(taker.CurrentArea(), &source);
    EXPECT_FALSE(taker.IsWorking());
    // GetFromStack leaves a bullet parented to its slot. Without the despawn, the search under
    // Points[0] further down could find this old bullet and not the one that was taken.
    pile->GetFromStack()->Despawn();
    pile->GetFromStack()->Despawn();
    Seconds(1.0f);
    EXPECT_EQ(pile->CountInStack, 0) << "a taker never looks again by itself";
    EXPECT_EQ(handedOut, 0);

    WalkTo(taker.GetGameObject(), AWAY);
    WalkTo(taker.GetGameObject(), {0, 0, 5});
    Seconds(RUN + 0.05f);
    ASSERT_EQ(pile->CountInStack, 1);
    ResourceObject* taken = pile->Points[0]->GetGameObject().GetComponentInChildren<ResourceObject>();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(world.Pool().IsPooled(taken->GetGameObject())) << "an endless area hands out pooled items";
    // The bullet was taken about 0.05 s ago and its flight lasts 0.3 s, so it already counts on
    // the pile while still in the air.
    EXPECT_TRUE(taken->IsFlying());
    Seconds(RUN);
    EXPECT_EQ(pile->CountInStack, 2);
    // The source never runs out, so the full pile is what ends the taking; the hand-out count must
    // stay at 2.
    Seconds(1.0f);
    EXPECT_EQ(pile->CountInStack, 2);
    EXPECT_EQ(handedOut, 2);
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::BulletTake)), 2u);
}

class GemTakerTest : public GiverTakerTest {
protected:
    static constexpr float DEFAULT_DURATION = 0.5f;

    RecordingHapticDevice haptics;
    ScopedService<HapticDevice> useHaptics{haptics};
    RecordingAnalyticsSink analytics;
    ScopedService<AnalyticsSink> useAnalytics{analytics};
    // Members are initialised in the order of their declaration. MakeTaker uses baseIndex and
    // activates the player, so the recording services, the index and the pile have to stand above
    // `taker`.
    IntRef& baseIndex = *assets.Create<IntRef>("base/CurrentBaseIndex", 2);
    GemDeliveryArea& pile = Box<GemDeliveryArea>("GemPile", 6, 6);
    PlayerGemStackTaker& taker = MakeTaker();

    PlayerGemStackTaker& MakeTaker() {
        GameObject& player = Carrier("Player");
        auto& made = player.AddComponent<PlayerGemStackTaker>();
        made.ProcessingDuration = DEFAULT_DURATION;
        made.InventoryController = gemInventory->Handle<InventoryElement>();
        made.CurrentBaseIndex = &baseIndex;
        player.SetActive(true);
        return made;
    }
    // The game time of every change of the gem inventory, from the call on.
    std::vector<double> creditTimes;
    void RecordCredits() {
        // Subscribing is left to the test, so that it can settle the scene first. Call it once per
        // test, since a second subscription would record every change twice.
        gemInventory->OnCountChangedIndependentFromCooldown.Subscribe(
            [this] { creditTimes.push_back(world.GetTime().GameTime()); });
    }
};

TEST_F(GemTakerTest, EachGemOfAVisitComesFasterAndIsCreditedAtOnce) {
    Fill(pile, gem, 4);
    Seconds(0.5f);
    RecordCredits();
    // WalkTo moves the player and then runs one frame, and the visit begins in that frame.
    const double entered = world.GetTime().GameTime() + FRAME;
    WalkTo(taker.GetGameObject(), BOX_AT);
    // The runs shrink by a tenth per gem: 0.5, 0.45 and 0.405 s, together 1.355 s. The fourth
    // would end near 1.72 s, so 1.5 s is enough for three gems.
    Seconds(1.5f, 0.005f);

    const std::vector<double>& times = creditTimes;
    ASSERT_GE(times.size(), 3u);
    EXPECT_EQ(gemInventory->CountInInventory(), static_cast<int32_t>(times.size()) * GEM_VALUE);
    EXPECT_NEAR(times[0] - entered, 0.5, 0.03);
    EXPECT_NEAR(times[1] - times[0], 0.45, 0.01);
    EXPECT_NEAR(times[2] - times[1], 0.405, 0.01) << "the third gem of a visit";
    EXPECT_EQ(audio.CountOf(static_cast<int32_t>(SoundId::GemCollect)), times.size());
    // Sound comes with each gem, but the haptic pulse and the analytics event come once for the
    // whole visit.
    EXPECT_EQ(haptics.Played, std::vector<HapticTypes>{HapticTypes::Success});
    ASSERT_EQ(analytics.CountNamed("player_collect_gem"), 1u);
    EXPECT_EQ(analytics.Events[0].Level, 2);
}

TEST_F(GemTakerTest, AnEmptyPileIsPolledWithoutAnyReportAndEveryVisitStartsAtTheEditorDuration) {
    WalkTo(taker.GetGameObject(), BOX_AT);
    Seconds(1.2f);
    EXPECT_TRUE(haptics.Played.empty());
    EXPECT_EQ(analytics.CountNamed("player_collect_gem"), 0u);
    // Polls that find no gem must not shorten the duration, or a long wait would make the first
    // gem come too fast.
    EXPECT_FLOAT_EQ(taker.ProcessingDuration, DEFAULT_DURATION);

    std::vector<Ref<ResourceObject>> laid = Fill(pile, gem, 2);
    Seconds(1.5f);
    EXPECT_EQ(gemInventory->CountInInventory(), 2 * GEM_VALUE)
        << "gems laid while the player stays are taken";
    // Two gems give 0.5 x 0.9 x 0.9 = 0.405 s.
    EXPECT_FLOAT_EQ(taker.ProcessingDuration, DEFAULT_DURATION * 0.81f);
    Seconds(1.5f);
    EXPECT_EQ(CountReturned(laid), 2) << "taken gems fly to the player and go back to the pool";

    WalkTo(taker.GetGameObject(), AWAY);
    EXPECT_EQ(taker.CurrentArea(), nullptr);
    // The gem is still flying when the player returns, but it counts as stacked from the moment
    // AddResource accepts it.
    Fill(pile, gem, 1);
    WalkTo(taker.GetGameObject(), BOX_AT);
    // Read one frame after entering, before a run of 0.5 s can end, so it shows the reset made on
    // entry.
    EXPECT_FLOAT_EQ(taker.ProcessingDuration, DEFAULT_DURATION);
    EXPECT_EQ(analytics.CountNamed("player_collect_gem"), 1u)
        << "reported at every visit to a pile with gems";
}

TEST_F(GemTakerTest, WithoutAnInventoryTheGemsStayOnThePile) {
    // The reference is cleared after the taker was activated, so it has to be checked when gems
    // are about to be taken. Taking them without an inventory would lose them uncredited.
    taker.InventoryController = Ref<InventoryElement>();
    Fill(pile, gem, 2);
    LogCapture log;
    WalkTo(taker.GetGameObject(), BOX_AT);
    Seconds(1.5f);
    EXPECT_EQ(pile.CountInStack, 2);
    EXPECT_TRUE(log.Contains("no InventoryController"));
}

}  // namespace
}  // namespace halvorn::testing
