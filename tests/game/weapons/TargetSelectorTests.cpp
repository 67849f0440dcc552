/*
 * Checks which enemy a selector picks, and when it picks. Each test places dummies round a
 * selector, runs one search on a frame where searching is allowed, and reads the chosen target.
 * The fixture also counts target notifications, which shows writes that leave the value unchanged.
 * The single-target selector goes by distance on the ground plane among the first hits of a sphere
 * query; the list selector keeps its hits and orders them only when there are more than five.
 */
#include <gtest/gtest.h>

#include "game/weapons/MultipleTargetSelector.h"
#include "tests/game/weapons/WeaponScene.h"

namespace halvorn {
namespace {

using testing::TestHealth;

class TargetSelection : public testing::WeaponScene {
protected:
    template <class Selector>
    Selector& MakeSelector(Vector3 position) {
        GameObject& object = Make("Selector");
        object.GetTransform().SetPosition(position);
        auto& selector = object.AddComponent<Selector>();
        selector.HitLayers = ENEMIES;
        // Counts notifications, not changes: writing none over none is counted as well.
        selector.OnCurrentTargetChanged.Subscribe([this] { ++writes; });
        return selector;
    }

    // One search: the first odd frame from now.
    template <class Selector>
    void Search(Selector& selector, float range) {
        Frames();
        // Searches do nothing on even frames. From frame 4 one step gives 5, which will do; from
        // frame 5 the first step gives 6, so a second is needed to reach 7.
        if (world.GetTime().FrameCount() % 2 == 0) Frames();
        // Zeroed right before the call, so the count belongs to this search alone.
        writes = 0;
        selector.UpdateCurrentTarget(range);
    }

    int writes = 0;
};

TEST_F(TargetSelection, TheNearestLivingHittableOnTheFlatWinsAndTheDeadAndTheUnhittableAreSkipped) {
    auto& selector = MakeSelector<TargetSelectorInSphere>({0, 1, 0});
    Box("Crate", {0, 1, 1.5f}, {1, 2, 1}).SetLayer(ENEMY_LAYER);  // in range, nearest, but nothing to hit
    TestHealth& dead = Dummy("Dead", {0, 1, 2.5f});
    dead.GiveDamage(1000, {}, {}, 0, DamageType::None);
    // Nearer in 3D, farther on the flat.
    Dummy("Low", {0, -2, 4});
    // High is 6.1 units away in space but 3.5 on the flat. Low is 5 away in space but 4 on the
    // flat, so a 3D comparison would pick Low.
    TestHealth& high = Dummy("High", {0, 6, 3.5f});
    Search(selector, 10.0f);
    EXPECT_EQ(selector.CurrentTarget(), &high.GetTransform());
    EXPECT_EQ(writes, 1);
}

TEST_F(TargetSelection, AtEqualFlatDistanceTheFirstInQueryOrderWins) {
    auto& selector = MakeSelector<TargetSelectorInSphere>({0, 1, 0});
    TestHealth& level = Dummy("Level", {0, 1, 4});
    // Both are 4 units away on the flat. In space Raised is about 4.5 away, so the query returns
    // Level first, and an equal distance does not replace it.
    Dummy("Raised", {4, 3, 0});
    Search(selector, 10.0f);
    EXPECT_EQ(selector.CurrentTarget(), &level.GetTransform());
}

TEST_F(TargetSelection, OnlyTheFirstFifteenTheQueryReturnsAreConsidered) {
    auto& selector = MakeSelector<TargetSelectorInSphere>({0, 1, 0});
    // Steps of 0.33 radians spread nineteen dummies almost evenly round a full circle of radius 4.
    for (int i = 0; i < 19; ++i) {
        const float angle = static_cast<float>(i) * 0.33f;
        Dummy("Ring" + std::to_string(i), {4 * std::sin(angle), 1, 4 * std::cos(angle)});
    }
    // Flat-nearest of all, but sixteenth or later by query distance.
    TestHealth& overhead = Dummy("Overhead", {0, 6, 1});
    Search(selector, 10.0f);
    ASSERT_NE(selector.CurrentTarget(), nullptr);
    EXPECT_NE(selector.CurrentTarget(), &overhead.GetTransform());
}

TEST_F(TargetSelection, WithNoHitsNoneIsWrittenTwiceAndEvenFramesLeaveTheTarget) {
    auto& selector = MakeSelector<TargetSelectorInSphere>({0, 1, 0});
    TestHealth& dummy = Dummy("Dummy", {0, 1, 3});
    Search(selector, 10.0f);
    ASSERT_EQ(selector.CurrentTarget(), &dummy.GetTransform());
    Frames();  // now an even frame
    writes = 0;
    // Range 1 would find nothing, yet the target stays, because the even frame ends the call
    // before it searches.
    selector.UpdateCurrentTarget(1.0f);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(selector.CurrentTarget(), &dummy.GetTransform());
    Search(selector, 1.0f);
    EXPECT_EQ(selector.CurrentTarget(), nullptr);
    // Target to none, then none to none: the second write still notifies its listeners.
    EXPECT_EQ(writes, 2);
}

TEST_F(TargetSelection, AnyTargetIsClearedWhenTheSelectorIsDisabled) {
    auto& selector = MakeSelector<TargetSelectorInSphere>({0, 1, 0});
    Dummy("Dummy", {0, 1, 3});
    Search(selector, 10.0f);
    ASSERT_NE(selector.CurrentTarget(), nullptr);
    writes = 0;
    selector.SetEnabled(false);
    // Cleared inside the call, with no frame in between, so nobody can read a stale target from a
    // disabled selector.
    EXPECT_EQ(selector.CurrentTarget(), nullptr);
    EXPECT_EQ(writes, 1);
}

TEST_F(TargetSelection, TheListSelectorSortsNearestFirstOnlyAboveFiveAndSearchesAheadOfItself) {
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        // Puts the two rounds at x = 500 and x = 600, because the first round's dummies remain in
        // the world.
        const float x = 100.0f * static_cast<float>(count);
        auto& selector = MakeSelector<MultipleTargetSelector>({x, 1, 0});
        Dummy("Behind", {x, 1, -4});  // outside the searched region: range 8 reaches 2 behind
        // Query order is by distance from the sphere's centre, 2 ahead; the spread in x makes it differ from
        // the distance to the selector.
        for (int i = 0; i < count; ++i) {
            // The dummies zigzag outward. T0 is 0.5 from the selector but 1.5 from the sphere's
            // centre, while T1 is 1.17 from both, so the query returns T1 before T0.
            Dummy("T" + std::to_string(i),
                  {x + static_cast<float>(i % 2 == 0 ? i : -i) * 0.6f, 1, 0.5f + 0.5f * i});
        }
        Search(selector, 8.0f);
        ASSERT_EQ(selector.Targets.size(), static_cast<size_t>(count));
        const Vector3 origin{x, 1, 0};
        // Takes a getter so that the same check works on raw pointers and on Refs. Equal distances
        // count as sorted.
        auto sorted = [&](const auto& list, auto get) {
            for (size_t i = 1; i < list.size(); ++i) {
                if ((get(list[i])->GetTransform().Position() - origin).SqrLength() <
                    (get(list[i - 1])->GetTransform().Position() - origin).SqrLength())
                    return false;
            }
            return true;
        };
        // The same sphere the selector searches for range 8: centre 2 ahead, radius 4, so it spans
        // z from -2 to 6.
        const std::vector<Collider*> queried = Physics().OverlapSphere({x, 1, 2}, 4.0f, ENEMIES);
        // If the query order were already nearest first, the checks below could not tell a sorted
        // list from an unsorted one.
        ASSERT_FALSE(sorted(queried, [](Collider* c) { return c; }));
        if (count > 5) {
            EXPECT_TRUE(sorted(selector.Targets, [](const Ref<Collider>& c) { return c.Get(); }));
        } else {
            for (size_t i = 0; i < queried.size(); ++i) EXPECT_EQ(selector.Targets[i].Get(), queried[i]) << i;
        }
        // The target is the head of the list in both rounds: the nearest of six, but with five
        // merely the query's first hit.
        EXPECT_EQ(selector.CurrentTarget(), &selector.Targets.front()->GetTransform());
    }
}

}  // namespace
}  // namespace halvorn
