#include <gtest/gtest.h>

#include "game/civilians/workers/CollectorStates.h"
#include "game/civilians/workers/actions/CollectorActions.h"
#include "game/services/RemoteManager.h"
#include "tests/game/civilians/workers/WorkerYard.h"
#include "tests/support/AllocationCounter.h"

namespace halvorn::testing {
namespace {

class CollectorWorkerTest : public WorkerYard {
protected:
    static constexpr float RADIUS = 12.0f;
    inline static const Vector3 HOME{8.0f, 0.0f, -6.0f};

    ResourceSo& gems = [this]() -> ResourceSo& {
        ResourceSo& type = *assets.Create<ResourceSo>("economy/Gem");
        type.SaveKey = "Gem";
        type.Value = 3;
        return type;
    }();
    ObjectTemplate& gem = ItemTemplate("items/Gem", gems, true);

    static bool In(const CollectorAIController& worker, CollectorStates state) {
        return worker.CurrentStateIs(state);
    }
    // The worker, started at home and through its first walk home, looking for money.
    CollectorAIController& Looking(int32_t capacity = 15) {
        CollectorAIController& worker = MoneyWorker(HOME, HOME, RADIUS, capacity);
        EXPECT_TRUE(RunUntil([&] { return In(worker, CollectorStates::GatherResources); }, 5.0f));
        return worker;
    }
    bool Walked(const CollectorAIController& worker) { return (PositionOf(worker) - HOME).Length() > 1.5f; }
};

TEST_F(CollectorWorkerTest, SeesNotesInsideItsRadiusOnlyAndOnlyTheTenNearestThings) {
    CollectorAIController& worker = Looking();
    // Its centre one unit beyond the radius: the note's half length does not reach into it.
    Note(HOME + Vector3{RADIUS + 1.0f, 0, 0});
    Seconds(2.0f);
    EXPECT_FALSE(Walked(worker));
    EXPECT_TRUE(In(worker, CollectorStates::GatherResources));

    // Ten gems nearer than a note inside the radius fill every slot of the search.
    std::vector<ResourceObject*> nearer;
    for (int i = 0; i < 10; ++i) nearer.push_back(&Note(HOME + Vector3{-3.0f, 0, -3.0f + 0.6f * i}, &gem));
    ResourceObject& inside = Note(HOME + Vector3{-8.0f, 0, 0});
    Seconds(2.0f);
    EXPECT_FALSE(Walked(worker));
    EXPECT_EQ(worker.Brain()->DetectMoney(), CollectorBrain::DETECTED_CAPACITY);

    // One gem less, and the note is among the ten.
    nearer.back()->Despawn();
    ASSERT_TRUE(RunUntil([&] { return LoadOf(worker).CountInStack == 1; }, 10.0f));
    EXPECT_TRUE(inside.GetTransform().IsChildOf(worker.GetTransform()));
}

TEST_F(CollectorWorkerTest, ALookAroundAllocatesNothing) {
    CollectorAIController& worker = Looking();
    for (int i = 0; i < 30; ++i)
        Note(HOME + Vector3{-6.0f + 0.4f * i, 0, 4.0f - 0.3f * i}, i % 3 == 0 ? &gem : nullptr);
    CollectorBrain& brain = *worker.Brain();
    brain.DetectMoney();
    const ScopedAllocationCount allocations;
    Vector3 target;
    const size_t detected = brain.DetectMoney();
    EXPECT_TRUE(brain.FirstCollectible(detected, target));
    EXPECT_EQ(detected, CollectorBrain::DETECTED_CAPACITY);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(CollectorWorkerTest, GoesHomeFourTenthsOfASecondAfterItsStackFillsAndPaysTheRemoteBanknoteValue) {
    RemoteManager::Of(world).BanknoteValue = 7;
    ASSERT_NE(money.Value, 7);
    CollectorAIController& worker = Looking(3);
    // Five notes north of the wall: the way there bends round its end.
    for (int i = 0; i < 5; ++i) Note({6.4f + 0.4f * i, 0, 3.0f});
    CarryWorkerStackArea& load = LoadOf(worker);
    ASSERT_TRUE(RunUntil([&] { return load.IsFull(); }, 15.0f));
    const double full = world.GetTime().GameTime();
    ASSERT_TRUE(RunUntil([&] { return In(worker, CollectorStates::UnloadResources); }, 1.0f));
    EXPECT_NEAR(world.GetTime().GameTime() - full, CollectorActions::GatherResource::FULL_DELAY, 1.5 * FRAME);

    ASSERT_TRUE(RunUntil([&] { return load.CountInStack == 0; }, 15.0f));
    EXPECT_EQ(wallet->CountInInventory(), 3 * 7);
    EXPECT_LT((PositionOf(worker) - HOME).Length(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return In(worker, CollectorStates::GatherResources); }, 0.25f + 2 * FRAME));
    // The two notes left behind come next.
    ASSERT_TRUE(RunUntil([&] { return wallet->CountInInventory() == 5 * 7; }, 30.0f));
}

TEST_F(CollectorWorkerTest, ATransferRefusedWhileTheLastOneStillSendsItsItemsIsTriedAgain) {
    CollectorAIController& worker = Looking();
    CarryWorkerStackArea& load = LoadOf(worker);
    for (int i = 0; i < 2; ++i) {
        ResourceObject& carried = Note(HOME);
        carried.GetComponent<CollectibleResource>()->Collect();
        ASSERT_TRUE(load.AddResource(carried));
    }
    // Nothing around while it carries something: it goes home, where it stands already.
    ASSERT_TRUE(RunUntil(
        [&] { return In(worker, CollectorStates::UnloadResources) && worker.Brain()->Cache.ReachTarget; },
        3.0f));

    // Another stack paid in through the same transfer keeps it busy for over half a second.
    auto& transfer = *worker.StackToInventory.Get();
    GameObject& other = Make("Other");
    auto& pile = AddStack<CarryWorkerStackArea>(other, 12, 12);
    for (int i = 0; i < 12; ++i) {
        ResourceObject& paid = Note(HOME + Vector3{3, 0, 0});
        paid.GetComponent<CollectibleResource>()->Collect();
        ASSERT_TRUE(pile.AddResource(paid));
    }
    transfer.StackController = pile.Handle<StackArea>();
    transfer.TransferStacks();
    transfer.StackController = load.Handle<StackArea>();
    ASSERT_TRUE(transfer.IsTransferring());

    Seconds(0.45f);
    EXPECT_TRUE(transfer.IsTransferring());
    EXPECT_EQ(load.CountInStack, 2) << "the worker's own transfer was due 0.3 s after it arrived";
    ASSERT_TRUE(RunUntil([&] { return load.CountInStack == 0; }, 2.0f));
    EXPECT_EQ(wallet->CountInInventory(), 14 * RemoteManager::Of(world).BanknoteValue);
    EXPECT_TRUE(RunUntil([&] { return In(worker, CollectorStates::GatherResources); }, 1.0f));
}

TEST_F(CollectorWorkerTest, AWorkerGoneDuringAPauseOrAWalkIsLeftAlone) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"switched off", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        CollectorAIController& worker = Looking(2);
        for (int i = 0; i < 2; ++i) Note(HOME + Vector3{0.5f + 0.3f * i, 0, 0});
        CarryWorkerStackArea& load = LoadOf(worker);
        // The stack fills from where it stands: the walk home is 0.4 s away.
        ASSERT_TRUE(RunUntil([&] { return load.IsFull(); }, 3.0f));
        Frames(2);
        ASSERT_TRUE(worker.CurrentStateIs(CollectorStates::GatherResources));
        GameObject& object = worker.GetGameObject();
        if (c.destroy) {
            world.Destroy(object);
            Seconds(2.0f);
            continue;
        }
        object.SetActive(false);
        Seconds(2.0f);
        EXPECT_TRUE(worker.CurrentStateIs(CollectorStates::GatherResources));
        EXPECT_EQ(wallet->CountInInventory(), 0);
        // Back on, it starts from home and pays its load in.
        object.SetActive(true);
        EXPECT_TRUE(RunUntil(
            [&] { return wallet->CountInInventory() == 2 * RemoteManager::Of(world).BanknoteValue; }, 10.0f));
        world.Destroy(object);
        Frames(1);
    }
}

}  // namespace
}  // namespace halvorn::testing
