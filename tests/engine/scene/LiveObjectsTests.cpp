/*
 * Checks that the world's live list for a component type matches, entry for entry and in scene
 * order, what a scene search finds once disabled components are filtered out. The first test sets
 * up a small scene by hand and ends and restores liveness in several ways, comparing the list at
 * chosen points. The second applies 600 seeded random changes and calls ExpectSameAsSearch after
 * each of them. Marker also stores the list as its own enable hook sees it, so the moment of
 * joining the list is tested too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/ObjectTemplate.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class Marker : public Component, public LiveListed<Marker> {
public:
    std::vector<Marker*> SeenWhenEnabled;
    void OnEnable() override { SeenWhenEnabled = GetWorld().LiveObjectsOfType<Marker>(); }
};
// Adds nothing of its own: it is here to show that an instance of a subclass is listed under
// Marker.
class LoudMarker : public Marker {};
class Plain : public Component {};

class LiveObjectsTest : public testing::WorldTest {
protected:
    // What a scene search finds of the markers that are enabled: the live list must be exactly this.
    std::vector<Marker*> Searched() const {
        std::vector<Marker*> found = world.FindObjectsOfType<Marker>();
        // erase_if keeps the remaining elements in their order, so the result is still in the
        // order of the search.
        std::erase_if(found, [](const Marker* marker) { return !marker->Enabled(); });
        return found;
    }
    void ExpectSameAsSearch(const std::string& step) const {
        const std::vector<Marker*> expected = Searched();
        // Comparing vectors is sensitive to order, so the right markers in the wrong order fail as
        // well.
        EXPECT_EQ(world.LiveObjectsOfType<Marker>(), expected) << "after " << step;
        // front() on an empty vector is undefined, hence the separate null case.
        EXPECT_EQ(world.FirstLiveObjectOfType<Marker>(), expected.empty() ? nullptr : expected.front())
            << "after " << step;
    }
};

TEST_F(LiveObjectsTest, ListedExactlyWhileLiveAndGoneInTheSameCallThatEndsIt) {
    ObjectTemplate pooled("Pooled", [](GameObject& root) { root.AddComponent<Marker>(); });
    GameObject& parent = Make("Parent");
    Marker& child = Make("Child", parent).AddComponent<Marker>();
    Marker& own = Make("Own").AddComponent<Marker>();
    GameObject& doomed = Make("Doomed");
    Marker& loud = doomed.AddComponent<LoudMarker>();
    Make("Unlisted").AddComponent<Plain>();
    Ref<GameObject> spawned = world.Pool().Spawn(pooled, {}, Quaternion::Identity());
    Marker* fromPool = spawned->GetComponent<Marker>();
    using List = std::vector<Marker*>;
    // The child comes first because its parent was the first root made; the spawned instance was
    // made last and ends the list.
    EXPECT_EQ(world.LiveObjectsOfType<Marker>(), (List{&child, &own, &loud, fromPool}));
    // A marker sees itself from its own enable hook.
    EXPECT_EQ(fromPool->SeenWhenEnabled.back(), fromPool);

    // Four ways to stop being live: disabling, deactivating a parent, returning to the pool and
    // destroying. No frame runs before the check, so each call has to update the list itself.
    own.SetEnabled(false);
    parent.SetActive(false);
    world.Pool().Return(*spawned);
    world.Destroy(doomed);
    EXPECT_TRUE(world.LiveObjectsOfType<Marker>().empty());
    EXPECT_EQ(world.FirstLiveObjectOfType<Marker>(), nullptr);

    // The own marker comes alive before the child, yet the child is expected first: order follows
    // the scene, not activation.
    own.SetEnabled(true);
    parent.SetActive(true);
    Frames();
    EXPECT_EQ(world.LiveObjectsOfType<Marker>(), (List{&child, &own}));
    world.Destroy(child);
    EXPECT_EQ(world.LiveObjectsOfType<Marker>(), (List{&own}));
    Frames();
    EXPECT_EQ(world.LiveObjectsOfType<Marker>(), (List{&own}));
}

// The game picks "the first" and "the nearest, first on a tie" from these lists, so they keep scene
// order whatever order things came alive in; a seeded run of mixed changes checks it against a search.
TEST_F(LiveObjectsTest, KeepSceneOrderThroughActivationReparentingPoolingAndDestroys) {
    // Two markers per instance, so one spawn or return changes two entries at once.
    ObjectTemplate pooled("Pooled", [](GameObject& root) {
        root.AddComponent<Marker>();
        root.GetWorld().CreateObject("Part", &root.GetTransform()).AddComponent<Marker>();
    });
    Random random(7);
    // Entries are never removed; the handles let pick() notice objects that have died since.
    std::vector<Ref<GameObject>> objects;
    // Objects being destroyed or waiting in the pool are in no scene: nothing may be done to them.
    auto pick = [&]() -> GameObject* {
        if (objects.empty()) return nullptr;
        GameObject* object =
            objects[static_cast<size_t>(random.Range(0, static_cast<int>(objects.size())))].Get();
        if (object == nullptr || object->IsDestroyed() || world.Pool().IsInPool(*object)) return nullptr;
        return object;
    };
    for (int step = 0; step < 600; ++step) {
        GameObject* some = pick();
        GameObject* other = pick();
        std::string what;
        switch (random.Range(0, 9)) {
            case 0:
            case 1: {
                GameObject& made = world.CreateObject("Made", some ? &some->GetTransform() : nullptr);
                if (random.Range(0, 2) == 0) made.AddComponent<Plain>();
                made.AddComponent<Marker>();
                // A second marker on the same object also tests the order within one object.
                if (random.Range(0, 3) == 0) made.AddComponent<LoudMarker>();
                objects.push_back(made.Handle());
                what = "create";
                break;
            }
            case 2:
                if (some) some->SetActive(!some->ActiveSelf());
                what = "toggle object";
                break;
            case 3:
                if (Marker* marker = some ? some->GetComponent<Marker>() : nullptr)
                    marker->SetEnabled(!marker->Enabled());
                what = "toggle component";
                break;
            case 4:
                // The new parent may be null, and both picks may be the same object.
                if (some) some->GetTransform().SetParent(other ? &other->GetTransform() : nullptr);
                what = "reparent";
                break;
            case 5:
                if (some) some->GetTransform().SetSiblingIndex(static_cast<size_t>(random.Range(0, 3)));
                what = "reorder siblings";
                break;
            case 6:
                objects.push_back(world.Pool().Spawn(pooled, {}, Quaternion::Identity(),
                                                     some ? &some->GetTransform() : nullptr));
                what = "spawn";
                break;
            case 7:
                if (some && world.Pool().IsPooled(*some)) world.Pool().Return(*some);
                if (some && !world.Pool().IsPooled(*some)) world.Destroy(*some);
                what = "return or destroy";
                break;
            case 8:
                Frames();
                what = "frame";
                break;
        }
        ExpectSameAsSearch(what + " at step " + std::to_string(step));
        // Stops at the first mismatch, since its step number is the useful one.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace halvorn
