/*
 * Checks the pool that reuses instances built from an ObjectTemplate. Spawn gives out a Ref bound
 * to one use of an instance, and Return ends that use while the instance itself waits for the
 * next. The tests follow one instance through several uses and check which hooks run again, which
 * handles stay valid, where the instance can be found and how the pool counts it. Shot records its
 * hook calls for this, and Take spawns from the fixture's template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// A projectile-like part that remembers what its enable hook saw.
class Shot : public Component {
public:
    int Data = 0;
    // One entry per enable, holding Data as it was at that moment.
    std::vector<int> SeenOnEnable;
    int Creates = 0, Starts = 0, Disables = 0;
    void OnCreate() override { ++Creates; }
    void OnEnable() override { SeenOnEnable.push_back(Data); }
    void OnStart() override { ++Starts; }
    void OnDisable() override { ++Disables; }
};

class Pooling : public testing::WorldTest {
protected:
    ObjectTemplate shot{"Shot", [](GameObject& root) {
                            root.AddComponent<Shot>();
                            // Gives each instance a part that is not its root, which the test on
                            // returning a part needs.
                            root.GetWorld().CreateObject("Trail", &root.GetTransform());
                        }};
    GameObject& stack = Make("Stack");

    Ref<Shot> Take(Vector3 at = Vector3::Zero(), Transform* parent = nullptr) {
        return world.Pool().Spawn<Shot>(shot, at, Quaternion::Identity(), parent);
    }
};

TEST_F(Pooling, ReuseRunsEnableBeforeTheCallerWritesAndCreateAndStartOnlyOnce) {
    Ref<Shot> first = Take();
    ASSERT_TRUE(first);
    Shot* instance = first.Get();
    instance->Data = 5;
    // Lets a frame pass in each use, so that a second OnStart would have its chance to show.
    Frames(1);
    world.Pool().Return(*instance);
    Ref<Shot> second = Take();
    EXPECT_EQ(second.Get(), instance);  // the same instance comes back
    second->Data = 9;
    Frames(1);
    // The first enable saw the initial 0, the second the 5 left over from the first use; the 9
    // came after it. An enable hook therefore cannot rely on values its spawner is about to set.
    EXPECT_EQ(instance->SeenOnEnable, (std::vector<int>{0, 5}));  // the old fields of the previous use
    EXPECT_EQ(instance->Creates, 1);
    EXPECT_EQ(instance->Starts, 1);
    EXPECT_EQ(instance->GetGameObject().Name(), "Shot");
}

TEST_F(Pooling, ReturnEndsTheLeaseOfOldHandlesAndASecondReturnDoesNothing) {
    Ref<Shot> use = Take();
    Shot* instance = use.Get();
    Ref<Shot> plain = instance->Handle<Shot>();  // not bound to the use
    world.Pool().Return(*instance);
    EXPECT_FALSE(use);
    EXPECT_TRUE(plain);  // the instance itself lives on in the pool
    world.Pool().Return(*instance);
    EXPECT_EQ(instance->Disables, 1);

    Ref<Shot> next = Take();
    EXPECT_TRUE(next);
    // The check matters now that the pool has spawned again: the old handle refers to its use, not
    // just to the object.
    EXPECT_FALSE(use);  // an old handle never comes back to life with a new use
}

TEST_F(Pooling, ReturnedInstancesLeaveGameHierarchiesAndSearches) {
    Ref<Shot> item = Take(Vector3{1, 2, 3}, &stack.GetTransform());
    EXPECT_EQ(item->GetTransform().Parent(), &stack.GetTransform());
    EXPECT_EQ(item->GetTransform().Position(), (Vector3{1, 2, 3}));
    world.Pool().Return(*item.RawPointer());
    EXPECT_EQ(stack.GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(stack.GetComponentsInChildren<Shot>(true).empty());
    EXPECT_TRUE(world.FindObjectsOfType<Shot>(true).empty());
    // No search finds the instance, yet the pool still holds it for reuse.
    EXPECT_EQ(world.Pool().AvailableCount(shot), 1u);
}

TEST_F(Pooling, ReturningAPartReturnsItsInstanceAndForeignObjectsAreRefused) {
    Ref<Shot> item = Take();
    GameObject& trail = item->GetTransform().Child(0)->GetGameObject();
    world.Pool().Return(trail);
    EXPECT_FALSE(item);
    // Capturing starts after the valid return, so the one warning comes from the object that is
    // not pooled.
    LogCapture log;
    world.Pool().Return(stack);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(stack.ActiveSelf());
}

TEST_F(Pooling, ADelayedReturnNeverReachesALaterUseOfTheInstance) {
    Ref<Shot> first = Take();
    Shot* instance = first.Get();
    // Due after one second, but its use ends at once. The two seconds below pass that time during
    // the second use, which must survive.
    world.Pool().ReturnAfter(instance->GetGameObject(), 1.0f);
    world.Pool().Return(*instance);  // returned early
    Ref<Shot> second = Take();
    Seconds(2.0f);
    EXPECT_TRUE(second);  // the pending return was for the first use only
    EXPECT_TRUE(instance->GetGameObject().ActiveSelf());

    // A delayed return made for the current use does take effect.
    world.Pool().ReturnAfter(instance->GetGameObject(), 0.5f);
    Seconds(0.6f);
    EXPECT_FALSE(second);
}

TEST_F(Pooling, PoolGrowsOnDemandAndReportsItsSizes) {
    std::vector<Ref<Shot>> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(Take());
    world.Pool().Return(*shots[1].Get());
    // Of three instances one is free, so prewarming to 2 adds only one: four in all, two of them
    // free. The number is a target, not an amount to add.
    world.Pool().Prewarm(shot, 2);
    EXPECT_EQ(world.Pool().InstanceCount(shot), 4u);
    EXPECT_EQ(world.Pool().AvailableCount(shot), 2u);
    EXPECT_EQ(world.Pool().Sizes(), (std::vector<std::pair<std::string, size_t>>{{"Shot", 4}}));
}

TEST_F(Pooling, SceneUnloadDestroysPooledInstancesAndThePoolStartsAfresh) {
    Ref<Shot> item = Take();
    Shot* instance = item.Get();
    world.Pool().Return(*instance);
    // Taken while the instance waits in the pool, and not bound to a use, so it turns false only
    // because the unload destroys the object.
    Ref<Shot> plain = instance->Handle<Shot>();
    world.UnloadScene();
    EXPECT_FALSE(plain);
    EXPECT_EQ(world.Pool().InstanceCount(shot), 0u);
    EXPECT_TRUE(Take());
}

}  // namespace
}  // namespace halvorn
