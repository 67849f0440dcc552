#include <gtest/gtest.h>

#include <algorithm>

#include "game/civilians/workers/CarryWorkerStates.h"
#include "game/civilians/workers/actions/WorkerMovement.h"
#include "game/services/RemoteManager.h"
#include "tests/game/civilians/workers/WorkerYard.h"

namespace halvorn::testing {
namespace {

class CarryWorkerTest : public WorkerYard {
protected:
    inline static const Vector3 POST{0.0f, 0.0f, -8.0f};

    static CarryWorkerBrain& BrainOf(const CarryWorkerAI& worker) { return *worker.Brain(); }
    static WorkerAnimationController& AnimatorOf(const CarryWorkerAI& worker) {
        return *worker.AnimatorController.Get();
    }
    static bool In(const CarryWorkerAI& worker, CarryWorkerStates state) {
        return worker.CurrentStateIs(state);
    }

    // Items of the stack that are not bullet packs.
    static int Foreign(const StackArea& area, const ResourceSo& type) {
        std::vector<ResourceObject*> items;
        area.GetGameObject().GetComponentsInChildren(items, true);
        return static_cast<int>(
            std::count_if(items.begin(), items.end(),
                          [&type](const ResourceObject* item) { return item->ResourceData != &type; }));
    }
    // Whether the worker's current path goes round the end of the wall.
    static bool BendsRoundTheWall(const CarryWorkerAI& worker) {
        const auto& path = BrainOf(worker).Cache.CurrentPath;
        return path && std::any_of(path->begin(), path->end(), [](Vector3 corner) {
                   return corner.x > WALL_END_X && std::abs(corner.z) < 2.0f;
               });
    }
};

TEST_F(CarryWorkerTest, FillsAtTheTableAndUnloadsIntoTheLeastFilledActiveBoxRoundTheWall) {
    Table();
    BulletDeliveryArea& fuller = Box("Fuller", {-6, 0, 8}, 3);
    BulletDeliveryArea& emptier = Box("Emptier", {0, 0, 8}, 1);
    BulletDeliveryArea& off = Box("Off", {6, 0, 8}, 0, false);
    CarryWorkerAI& worker = CarryWorker(POST);
    CarryWorkerStackArea& load = LoadOf(worker);

    ASSERT_TRUE(RunUntil([&] { return In(worker, CarryWorkerStates::UnloadResource); }, 20.0f));
    EXPECT_EQ(load.CountInStack, LOAD_CAPACITY);
    EXPECT_EQ(BrainOf(worker).Cache.CurrentDeliveryArea.Get(), &emptier);
    ASSERT_TRUE(RunUntil([&] { return BendsRoundTheWall(worker); }, 1.0f));
    Frames(2);
    EXPECT_TRUE(AnimatorOf(worker).IsAgentMove());

    ASSERT_TRUE(RunUntil([&] { return In(worker, CarryWorkerStates::GatherResource); }, 30.0f));
    EXPECT_EQ(emptier.CountInStack, 1 + LOAD_CAPACITY);
    EXPECT_EQ(fuller.CountInStack, 3);
    EXPECT_EQ(off.CountInStack, 0);
    EXPECT_EQ(load.CountInStack, 0);
    EXPECT_EQ(Foreign(emptier, bullets), 0);

    // The second load goes to the box that is now the emptier one.
    ASSERT_TRUE(RunUntil([&] { return In(worker, CarryWorkerStates::UnloadResource); }, 40.0f));
    EXPECT_EQ(BrainOf(worker).Cache.CurrentDeliveryArea.Get(), &fuller);
    ASSERT_TRUE(RunUntil([&] { return fuller.CountInStack == 3 + LOAD_CAPACITY; }, 30.0f));
}

TEST_F(CarryWorkerTest, WithEveryNearBoxFullItStandsAndLooksEverySecondAndNeverServesAFarBox) {
    Table();
    BulletDeliveryArea& near = Box("Near", {0, 0, 8}, BOX_CAPACITY);
    // 41 m from the post: never one of this worker's boxes, however empty.
    BulletDeliveryArea& far = Box("Far", {25, 0, 25});
    CarryWorkerAI& worker = CarryWorker(POST);
    CarryWorkerStackArea& load = LoadOf(worker);
    ASSERT_TRUE(RunUntil([&] { return load.IsFull() && In(worker, CarryWorkerStates::WaitForWork); }, 20.0f));
    ASSERT_EQ(BrainOf(worker).Cache.DeliveryAreas.size(), 1u);

    const Vector3 standing = PositionOf(worker);
    Seconds(3.5f);
    EXPECT_TRUE(In(worker, CarryWorkerStates::WaitForWork));
    EXPECT_LT((PositionOf(worker) - standing).Length(), 0.05f);
    EXPECT_FALSE(AnimatorOf(worker).IsAgentMove());
    EXPECT_EQ(far.CountInStack, 0);

    // Room in the near box: the next look, at most a second later, sends the worker there.
    ResourceObject* taken = near.GetFromStack();
    ASSERT_NE(taken, nullptr);
    taken->Despawn();
    ASSERT_TRUE(RunUntil([&] { return In(worker, CarryWorkerStates::UnloadResource); }, 1.0f + FRAME));
    EXPECT_EQ(BrainOf(worker).Cache.CurrentDeliveryArea.Get(), &near);
    ASSERT_TRUE(
        RunUntil([&] { return near.IsFull() && In(worker, CarryWorkerStates::GatherResource); }, 30.0f));
    EXPECT_EQ(load.CountInStack, LOAD_CAPACITY - 1);
    EXPECT_EQ(far.CountInStack, 0);
}

TEST_F(CarryWorkerTest,
       PassingThroughAPickupTriggerTakesNothingWhileTheLastCornerInsideTheTablesTriggerFills) {
    EndlessPickupArea& table = Table();
    // In the gap at the wall's end, which the way from north of the wall to the table crosses; farther from
    // the worker than the table, so not its table.
    EndlessPickupArea& passed = Table({22.5f, 0, 0}, {15, 2, 3}, true, "Passed");
    int fromPassed = 0;
    int fromTable = 0;
    passed.OnGiveStack.Subscribe([&fromPassed] { ++fromPassed; });
    table.OnGiveStack.Subscribe([&fromTable] { ++fromTable; });
    Box("Box", {0, 0, 8});
    CarryWorkerAI& worker = CarryWorker({-10, 0, 3});
    Frames(1);
    ASSERT_EQ(BrainOf(worker).Cache.PickupArea.Get(), &table);
    ASSERT_TRUE(RunUntil([&] { return BendsRoundTheWall(worker); }, 1.0f));

    // The way ends round the table's block: the corner before the last lies inside the table's trigger,
    // which the worker enters while its stack does not yet take anything.
    const std::vector<Vector3> path = *BrainOf(worker).Cache.CurrentPath;
    ASSERT_GE(path.size(), 3u);
    const Vector3 beforeLast = path[path.size() - 2] - TABLE;
    ASSERT_TRUE(std::abs(beforeLast.x) < TABLE_TRIGGER.x / 2 && std::abs(beforeLast.z) < TABLE_TRIGGER.z / 2)
        << "corner before the last at (" << path[path.size() - 2].x << ", " << path[path.size() - 2].z << ")";

    CarryWorkerStackArea& load = LoadOf(worker);
    ASSERT_TRUE(RunUntil([&] { return load.IsFull(); }, 30.0f));
    EXPECT_EQ(fromPassed, 0);
    EXPECT_EQ(fromTable, LOAD_CAPACITY);
}

TEST_F(CarryWorkerTest, WalksAtItsUpgradeSpeedTimesTheRemoteMultiplier) {
    Table();
    // Due west on open ground, far from any corner.
    CarryWorkerAI& worker = CarryWorker({20, 0, -12});
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return BrainOf(worker).Cache.CurrentPath.has_value(); }, 1.0f));
    Frames(5);
    for (float multiplier : {1.0f, 1.5f}) {
        SCOPED_TRACE(multiplier);
        RemoteManager::Of(world).WorkerMovementSpeedMultiplier = multiplier;
        Frames(1);
        const Vector3 from = PositionOf(worker);
        Frames(25);
        EXPECT_NEAR((PositionOf(worker) - from).Length() / (25 * FRAME), WORKER_SPEED * multiplier, 0.05f);
    }
}

TEST_F(CarryWorkerTest, WithoutATableOrItsGatherAnchorTheWorkerWaitsAndLooksAgainEverySecond) {
    Box("Box", {0, 0, 8});
    CarryWorkerAI& worker = CarryWorker(POST);
    const Vector3 standing = PositionOf(worker);
    Seconds(2.5f);
    EXPECT_TRUE(In(worker, CarryWorkerStates::WaitForWork));
    EXPECT_FALSE(BrainOf(worker).Cache.CurrentPath.has_value());

    EndlessPickupArea& table = Table(TABLE, TABLE_TRIGGER, false);
    ASSERT_TRUE(RunUntil([&] { return BrainOf(worker).Cache.PickupArea.Get() == &table; }, 1.0f + FRAME));
    Seconds(2.0f);
    EXPECT_TRUE(In(worker, CarryWorkerStates::WaitForWork));
    EXPECT_LT((PositionOf(worker) - standing).Length(), 0.05f);

    Make("Anchor", table.GetGameObject()).GetTransform().SetPosition(GATHER_ANCHOR);
    ASSERT_TRUE(RunUntil([&] { return In(worker, CarryWorkerStates::GatherResource); }, 1.0f + FRAME));
    ASSERT_TRUE(RunUntil([&] { return LoadOf(worker).IsFull(); }, 20.0f));
}

TEST_F(CarryWorkerTest, AWorkerSwitchedOffOrDestroyedWithAPathOutstandingIsLeftAlone) {
    Table();
    Box("Box", {0, 0, 8});
    CarryWorkerAI& stopped = CarryWorker(POST, LOAD_CAPACITY, "Stopped");
    CarryWorkerAI& destroyed = CarryWorker(POST + Vector3{2, 0, 0}, LOAD_CAPACITY, "Destroyed");
    Frames(1);
    // Both asked for a path when they started; the answers are still out.
    ASSERT_TRUE(stopped.GetComponent<Seeker>()->IsPathPending());
    ASSERT_TRUE(destroyed.GetComponent<Seeker>()->IsPathPending());
    stopped.GetGameObject().SetActive(false);
    world.Destroy(destroyed.GetGameObject());
    Seconds(3.0f);
    EXPECT_FALSE(BrainOf(stopped).Cache.CurrentPath.has_value());

    // Back in play, it decides afresh and goes to work.
    stopped.GetGameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return LoadOf(stopped).IsFull(); }, 20.0f));
}

}  // namespace
}  // namespace halvorn::testing
