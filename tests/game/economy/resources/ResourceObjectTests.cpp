/*
 * Tests the flight of a resource item from its start to its arrival, and the reset that makes it
 * fit for reuse. A flight has two phases: a free hop under physics, then homing in on the target
 * with physics switched off. A callback reports the arrival, and the fixture counts these calls
 * and stores the time of the last one. Other tests cover the impulse of a throw and a delayed
 * flight that ends in the pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/TransformRef.h"
#include "tests/game/economy/resources/ResourceScene.h"

namespace halvorn {
namespace {

using testing::Near;
using testing::ResourceScene;

class ResourceObjectTest : public ResourceScene {
protected:
    int arrivals = 0;
    double arrivedAt = -1;

    // The callback writes to the fixture, so a test that loops over several worlds must set
    // `arrivals` back to 0 for each.
    void FlyTo(ResourceObject& item, Transform& target) {
        item.MoveTo(target, [this] {
            ++arrivals;
            arrivedAt = world.GetTime().GameTime();
        });
    }
    // Frames until the item starts homing in; the free hop takes PhysicsBodyTime of real time.
    void UntilHoming(const ResourceObject& item) {
        // Also stops on an arrival, since a flight with no duration can be over before homing is
        // ever seen. The limit of 100 frames keeps a broken flight from hanging the test.
        for (int i = 0; i < 100 && !item.IsHoming() && arrivals == 0; ++i) Frames(1);
    }
};

TEST_F(ResourceObjectTest, HopsFreelyThenHomesInAndArrivesOnceAtNinetyFivePercentOfTheFlight) {
    ResourceObject& item = Note({0, 0.1f, 0});
    GameObject& slot = Make("Slot");
    slot.GetTransform().SetPosition({4, 1.5f, 2});
    Frames(1);
    const double start = world.GetTime().GameTime();

    FlyTo(item, slot.GetTransform());
    Frames(1);
    EXPECT_FALSE(item.IsHoming());
    EXPECT_TRUE(item.IsFlying());
    UntilHoming(item);
    ASSERT_TRUE(item.IsHoming());
    // While homing, the body is kinematic and its collider is off, so neither forces nor contacts
    // can push the item off its path.
    EXPECT_TRUE(item.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(item.GetComponent<BoxCollider>()->Enabled());
    Seconds(3.0f);

    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(item.IsFlying());
    // The hop, then 0.95 of MoveTime homing.
    EXPECT_NEAR(arrivedAt - start, item.PhysicsBodyTime + 0.95f * item.MoveTime, 2 * FRAME + 1e-4);
    EXPECT_TRUE(Near(item.GetTransform().Position(), {4, 1.5f, 2}, 0.01f));
}

TEST_F(ResourceObjectTest, ClosesInOnATargetThatKeepsMoving) {
    ResourceObject& item = Note({0, 0.1f, 0});
    GameObject& slot = Make("Slot");
    slot.GetTransform().SetPosition({3, 1, 0});
    FlyTo(item, slot.GetTransform());
    // The slot moves 0.08 each frame, so the item has to follow its current position, not the one
    // at launch. The time limit ends the loop if it never arrives.
    while (arrivals == 0 && world.GetTime().GameTime() < 5.0) {
        slot.GetTransform().Translate({0, 0, 0.08f}, Space::World);
        Frames(1);
    }
    ASSERT_EQ(arrivals, 1);
    // The allowed gap of 0.2 is two and a half frames of the slot's movement.
    EXPECT_TRUE(Near(item.GetTransform().Position(), slot.GetTransform().Position(), 0.2f));
}

TEST_F(ResourceObjectTest, AFlightWithNoTimeLandsOnTheTargetAtTheFirstHomingFrame) {
    for (float moveTime : {0.0f, -1.0f}) {
        ResetWorld();
        arrivals = 0;
        ResourceObject& item = Note({0, 0.1f, 0});
        item.MoveTime = moveTime;
        GameObject& slot = Make("Slot");
        slot.GetTransform().SetPosition({2, 2, 2});
        FlyTo(item, slot.GetTransform());
        UntilHoming(item);
        // Either state is fine here: the item may have just begun homing, or may have landed in
        // that same frame.
        ASSERT_TRUE(item.IsHoming() || arrivals == 1) << "move time " << moveTime;
        Frames(1);
        EXPECT_EQ(arrivals, 1) << "move time " << moveTime;
        EXPECT_TRUE(Near(item.GetTransform().Position(), {2, 2, 2}, 1e-4f)) << "move time " << moveTime;
    }
}

TEST_F(ResourceObjectTest, ATargetThatGoesAwayEndsTheFlightAtOnce) {
    // Gone during the free hop, and gone while homing in.
    for (bool homing : {false, true}) {
        ResetWorld();
        arrivals = 0;
        ResourceObject& item = Note({0, 0.1f, 0});
        GameObject& slot = Make("Slot");
        slot.GetTransform().SetPosition({5, 1, 5});
        FlyTo(item, slot.GetTransform());
        Frames(1);
        if (homing) UntilHoming(item);
        // Makes sure that the slot is destroyed in the intended phase; otherwise both rounds could
        // test the same one.
        ASSERT_EQ(item.IsHoming(), homing);

        world.Destroy(slot);
        Frames(1);

        // Losing the target still runs the callback, exactly once, so a caller waiting for the
        // arrival is not left hanging.
        EXPECT_EQ(arrivals, 1) << (homing ? "homing" : "hopping");
        EXPECT_FALSE(item.IsFlying());
    }
}

TEST_F(ResourceObjectTest, ReuseRestoresPhysicsAndGivesAFreshUniformSize) {
    ResourceObject& item = Note({0, 0.1f, 0});
    GameObject& slot = Make("Slot");
    slot.GetTransform().SetPosition({0, 3, 0});
    FlyTo(item, slot.GetTransform());
    UntilHoming(item);
    ASSERT_TRUE(item.IsHoming());

    // Called in the middle of homing: the flight is dropped without its callback, which is why
    // `arrivals` is still 0 two seconds later.
    item.PrepareForReuse();
    Seconds(2.0f);

    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(item.IsFlying());
    EXPECT_FALSE(item.GetComponent<Rigidbody>()->IsKinematic());
    const auto& box = *item.GetComponent<BoxCollider>();
    EXPECT_TRUE(box.Enabled());
    // Dividing by the template's box size gives the scale on each axis. A box 0.55 wide has a
    // factor of 1.1, so its height must be 0.088 and its depth 0.275 for the size to be uniform.
    const Vector3 factor = Vector3::Scale(box.Size(), {1 / 0.5f, 1 / 0.08f, 1 / 0.25f});
    EXPECT_GE(factor.x, 0.85f - 1e-4f);
    EXPECT_LE(factor.x, 1.15f + 1e-4f);
    EXPECT_NEAR(factor.y, factor.x, 1e-4f);
    EXPECT_NEAR(factor.z, factor.x, 1e-4f);
}

TEST_F(ResourceObjectTest, ReuseCancelsAPendingSwitchToHoming) {
    ResourceObject& item = Note({0, 0.1f, 0});
    GameObject& slot = Make("Slot");
    FlyTo(item, slot.GetTransform());
    Frames(1);
    // Called during the hop, before the switch to homing is due. If that switch still came, it
    // would turn the reused item kinematic.
    item.PrepareForReuse();
    Seconds(1.0f);
    EXPECT_FALSE(item.IsHoming());
    EXPECT_FALSE(item.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(ResourceObjectTest, AThrowHopsUpAndAlongTheDirectionWithTheThrowForce) {
    struct Case {
        Vector3 direction;
        float minElevation;  // degrees above the ground plane
        float maxElevation;
    };
    // Up is added one to two times, after a turn of at most 0.1 radians (5.7 degrees).
    const std::vector<Case> cases = {
        {Vector3::Right(), 38.0f, 70.0f},
        {Vector3::Up(), 83.0f, 90.0f},
        {Vector3::Zero(), 89.0f, 90.0f},
    };
    for (const Case& c : cases) {
        ResetWorld();
        ResourceObject& item = Note({0, 1, 0});
        item.ThrowForce = 2.0f;
        const auto& body = *item.GetComponent<Rigidbody>();
        item.Throw(c.direction);
        Frames(1);
        // The frame has already added one step of gravity, so it is taken off again to get the
        // speed at launch.
        const Vector3 velocity = body.Velocity() - Physics().Settings().Gravity * FRAME;
        // A force of 2.0 on a mass of 0.1 gives 20, so the launch speed may lie between 14 and 26,
        // with 2 percent of slack.
        const float impulseSpeed = item.ThrowForce / body.Mass();
        EXPECT_GE(velocity.Length(), 0.7f * impulseSpeed * 0.98f);
        EXPECT_LE(velocity.Length(), 1.3f * impulseSpeed * 1.02f);
        const float horizontal = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
        const float elevation = std::atan2(velocity.y, horizontal) * Mathf::RAD2DEG;
        EXPECT_GE(elevation, c.minElevation) << c.direction.x << "," << c.direction.y;
        EXPECT_LE(elevation, c.maxElevation) << c.direction.x << "," << c.direction.y;
        if (c.direction.x > 0) {
            EXPECT_GT(velocity.x, 0.0f);
        }
        EXPECT_GT(body.AngularVelocity().Length(), 0.0f);
    }
}

TEST_F(ResourceObjectTest, MovesToTheNodeOfAReferenceAfterADelayAndGoesBackToThePool) {
    ResourceObject& item = Note({0, 0.1f, 0});
    GameObject& home = Make("Home");
    home.GetTransform().SetPosition({-3, 1, 0});
    TransformRef target;
    target.SetValue(&home.GetTransform());

    item.MoveRefAndDestroy(target);
    // The two checks bracket the delay: the item is still at rest after 0.15 s and in flight by
    // 1.05 s.
    Seconds(0.15f);
    EXPECT_FALSE(item.IsFlying());
    Seconds(0.9f);
    EXPECT_TRUE(item.IsFlying());
    Seconds(3.0f);

    EXPECT_TRUE(InPool(item));
}

}  // namespace
}  // namespace halvorn
