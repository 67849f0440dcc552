/*
 * Runs the movers for several seconds of simulated time and samples where they are. One group
 * eases a speed up and down through tweens, one turns pointer drags into sideways movement or
 * rotation, and one loops between two poses with waits in between. Frames last 0.02 seconds, so
 * the expected positions follow from frame counts. Destroying or disabling a mover must also take
 * its tweens and subscriptions with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/player/ForwardMovement.h"
#include "game/player/LoopMovement.h"
#include "game/player/LoopRotation.h"
#include "game/player/SwerveInput.h"
#include "game/player/SwerveMovement.h"
#include "game/player/SwerveRotation.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

class AuxiliaryMoverTest : public testing::WorldTest {
protected:
    // Filled in while its object is inactive and then switched on, as a scene loads it.
    template <class T, class Fill>
    T& Spawn(GameObject& object, Fill fill) {
        object.SetActive(false);
        T& added = object.AddComponent<T>();
        // Followers subscribe to their SwerveController when enabled, so the fields must be set
        // before the object is switched on.
        fill(added);
        object.SetActive(true);
        return added;
    }
    // Gives a signed angle around zero, so a stored heading of 330 degrees reads as -30 and can be
    // compared with a negative expectation.
    static float Yaw(const Transform& node) { return Mathf::DeltaAngle(0.0f, node.EulerAngles().y); }
};

TEST_F(AuxiliaryMoverTest, ForwardMovementEasesUpToSpeedAlongItsForwardAxis) {
    GameObject& cart = Make("Cart");
    cart.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    auto& mover = cart.AddComponent<ForwardMovement>();
    Frames(5);
    EXPECT_EQ(cart.GetTransform().Position(), Vector3::Zero()) << "still until started";

    mover.StartMovement();
    Seconds(0.25f);
    // A quarter of a second in, the speed is still between rest and the default 10; it gets there
    // before 0.55 seconds.
    EXPECT_GT(mover.CurrentSpeed(), 0.0f);
    EXPECT_LT(mover.CurrentSpeed(), 10.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(mover.CurrentSpeed(), 10.0f);
    // Distance is measured from here because the easing phase covers an amount the test does not
    // predict. One second at 10 then gives 10 units along x.
    const Vector3 before = cart.GetTransform().Position();
    Seconds(1.0f);
    const Vector3 moved = cart.GetTransform().Position() - before;
    EXPECT_NEAR(moved.x, 10.0f, 0.01f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
}

TEST_F(AuxiliaryMoverTest, TheMultiplierScalesTheTargetSpeedAndStoppingComesToRest) {
    GameObject& cart = Make("Cart");
    auto& mover = cart.AddComponent<ForwardMovement>();
    mover.MoveSpeed = 4.0f;
    mover.StartMovement();
    Seconds(0.6f);
    // Applied while already moving at 4: the mover eases on to 4 x 2.5 = 10 without another
    // StartMovement.
    mover.SetSpeedMultiplier(2.5f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(mover.CurrentSpeed(), 10.0f);

    mover.StopMovement();
    Seconds(0.25f);
    // IsMoving stays true until the speed has reached 0, not just until StopMovement is called.
    EXPECT_TRUE(mover.IsMoving()) << "slowing down";
    Seconds(0.3f);
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_EQ(mover.CurrentSpeed(), 0.0f);
    const Vector3 stopped = cart.GetTransform().Position();
    Seconds(0.5f);
    EXPECT_EQ(cart.GetTransform().Position(), stopped);

    mover.StartMovement();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(mover.CurrentSpeed(), 10.0f) << "the multiplier is kept";
}

TEST_F(AuxiliaryMoverTest, ANewSpeedChangeReplacesTheOneUnderWay) {
    GameObject& cart = Make("Cart");
    auto& mover = cart.AddComponent<ForwardMovement>();
    mover.StartMovement();
    Seconds(0.6f);
    mover.StopMovement();
    Seconds(0.2f);
    mover.StartMovement();
    // 0.8 seconds have passed since the stop, longer than a speed change takes. Had the stop kept
    // running beside the new start, it would have finished by now and ended the movement.
    Seconds(0.6f);
    EXPECT_TRUE(mover.IsMoving()) << "the stop never completed";
    EXPECT_FLOAT_EQ(mover.CurrentSpeed(), 10.0f);
}

TEST_F(AuxiliaryMoverTest, DestroyingAMoverMidChangeLeavesNoTweenBehind) {
    GameObject& cart = Make("Cart");
    auto& mover = cart.AddComponent<ForwardMovement>();
    mover.StartMovement();
    // Two frames are 0.04 seconds, so the easing is still under way when its component is
    // destroyed.
    Frames(2);
    world.Destroy(mover);
    Frames(1);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
    Seconds(1.0f);  // a tween left behind would write into the freed component here
}

class SwerveFollowerTest : public AuxiliaryMoverTest {
protected:
    // Members are initialized in declaration order after the base fixture, so the world exists
    // when both objects are made and they are ready for the constructor body.
    SwerveInput& swerve = Make("Swerve").AddComponent<SwerveInput>();
    GameObject& track = Make("Track");

    SwerveFollowerTest() {
        world.GetInput().SetScreenSize(621, 1104);  // pixels count one for one
        swerve.StartDetection();
    }
    // Plays a whole drag in three frames: press, move, release. The press frame fixes the starting
    // point and the move frame yields the full delta, so Drag(100, 150) produces a single swerve
    // of 50. The position is set before the button, or the press would begin at the old place.
    void Drag(float fromX, float toX) {
        Input& input = world.GetInput();
        input.SetPointerPosition({fromX, 100});
        input.SetPointerButton(0, true);
        Frames(1);
        input.SetPointerPosition({toX, 100});
        Frames(1);
        input.SetPointerButton(0, false);
        Frames(1);
    }
};

TEST_F(SwerveFollowerTest, SwerveMovementSlidesAlongItsRightAxisWithinTheBoundaries) {
    track.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject& rider = Make("Rider", track);
    auto& mover = Spawn<SwerveMovement>(rider, [&](SwerveMovement& added) {
        added.SwerveController = swerve.Handle<SwerveInput>();
        added.SwerveSpeed = 2.0f;
    });
    Drag(100, 150);
    // 50 x 2 x 0.02: two units to the right, which is the track's local +x.
    EXPECT_NEAR(rider.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    // A yaw of 90 degrees turns local +x into world -z, so this fails if the mover slides along
    // the world axis instead.
    EXPECT_NEAR(rider.GetTransform().Position().z, -2.0f, 1e-4f) << "the track's right is world -z";

    // 300 x 2 x 0.02 would add 12 to the current 2; the limit holds it at 4. The drag back is
    // worth -16 and stops at -4.
    Drag(100, 400);
    EXPECT_FLOAT_EQ(rider.GetTransform().LocalPosition().x, 4.0f) << "held at MaxXPosition";
    Drag(400, 0);
    EXPECT_FLOAT_EQ(rider.GetTransform().LocalPosition().x, -4.0f);

    // Takes effect on the next delta: from -4 another -16 leads to -20. The held position is the
    // starting point, so overshoot from earlier drags was not stored.
    mover.Boundaries = false;
    Drag(400, 0);
    EXPECT_NEAR(rider.GetTransform().LocalPosition().x, -20.0f, 1e-3f);
}

TEST_F(SwerveFollowerTest, SwerveRotationLeansIntoTheDragAndDampsBack) {
    GameObject& rider = Make("Rider", track);
    Spawn<SwerveRotation>(rider, [&](SwerveRotation& added) {
        added.SwerveController = swerve.Handle<SwerveInput>();
        // A drag of 60 pixels x 0.5 turns 30 degrees, and 10 x 0.02 seconds takes back a fifth,
        // which leaves 24.
        added.RotationFactor = 0.5f;
        added.DampenSpeed = 10.0f;
    });
    Drag(100, 160);
    // 30 degrees of turn, then 20 % of the way back to straight ahead.
    const float expected = Yaw(rider.GetTransform());
    EXPECT_NEAR(expected, 30.0f * 0.8f, 0.5f);
    Frames(20);
    EXPECT_NEAR(Yaw(rider.GetTransform()), expected, 1e-4f) << "it only moves when a delta comes";
}

TEST_F(SwerveFollowerTest, FollowersStopListeningWhenDisabled) {
    GameObject& rider = Make("Rider", track);
    auto& mover = Spawn<SwerveMovement>(
        rider, [&](SwerveMovement& added) { added.SwerveController = swerve.Handle<SwerveInput>(); });
    mover.SetEnabled(false);
    EXPECT_EQ(swerve.OnSwerve.SubscriberCount(), 0u);
    Drag(100, 150);
    EXPECT_EQ(rider.GetTransform().LocalPosition(), Vector3::Zero());
    // Enabling, disabling and enabling again must end with one subscription; an extra one would
    // move the rider twice for each drag.
    mover.SetEnabled(true);
    mover.SetEnabled(false);
    mover.SetEnabled(true);
    EXPECT_EQ(swerve.OnSwerve.SubscriberCount(), 1u);
}

TEST_F(AuxiliaryMoverTest, LoopMovementTravelsOutAndBackForever) {
    GameObject& crate = Make("Crate");
    crate.GetTransform().SetLocalPosition({1, 0, 0});
    // MoveVector is an offset from the local position at the start, so x stays at 1 throughout
    // while y runs from 0 to 2.
    Spawn<LoopMovement>(crate, [](LoopMovement& loop) {
        loop.MoveVector = {0, 2, 0};
        loop.TravelTime = 1.0f;
        loop.WaitAfterEnd = 0.5f;
        loop.WaitAfterComeBack = 0.5f;
        loop.RandomDelay = false;
    });
    const Transform& node = crate.GetTransform();
    Frames(1);  // a start delay of 0 ends in the first frame; the loop runs from the next one
    // Sampled inside each phase, in frames of 0.02 s: wait 0.5, out 1, wait 0.5, back 1, again.
    const struct {
        // Frames to run since the previous sample, not since the start. The second sample is at 35
        // frames or 0.7 seconds: 0.2 seconds into the outward trip at 2 units per second gives
        // 0.4.
        int Frames;
        float Y;
        const char* Phase;
    } samples[] = {{10, 0.0f, "first wait"},           {25, 0.4f, "travelling out"},
                   {45, 2.0f, "waiting at the end"},   {50, 0.8f, "coming back"},
                   {25, 0.0f, "waiting at the start"}, {40, 0.8f, "out again"}};
    for (const auto& sample : samples) {
        Frames(sample.Frames);
        // One frame of travel is 0.04 units, so the tolerance lets a phase begin a frame early or
        // late.
        EXPECT_NEAR(node.LocalPosition().y, sample.Y, 0.05f) << sample.Phase;
        EXPECT_NEAR(node.LocalPosition().x, 1.0f, 1e-4f) << sample.Phase;
    }
}

TEST_F(AuxiliaryMoverTest, TheRandomStartDelayLiesBetweenItsBounds) {
    std::vector<const LoopMovement*> loops;
    for (int i = 0; i < 8; ++i) {
        GameObject& crate = Make("Crate" + std::to_string(i));
        loops.push_back(&Spawn<LoopMovement>(crate, [](LoopMovement& loop) {
            loop.MoveVector = {0, 1, 0};
            loop.MinDelay = 0.3f;
            loop.MaxDelay = 0.7f;
        }));
    }
    // The two checks stand just outside the range, at 0.28 and 0.72 seconds, so they hold for any
    // delay drawn between 0.3 and 0.7.
    Seconds(0.28f);
    for (const LoopMovement* loop : loops) EXPECT_TRUE(loop->IsWaitingToStart());
    Seconds(0.44f);
    for (const LoopMovement* loop : loops) EXPECT_FALSE(loop->IsWaitingToStart());
}

TEST_F(AuxiliaryMoverTest, LoopRotationSwingsBetweenItsAnglesAndFiresItsLists) {
    GameObject& barrier = Make("Barrier");
    // The yaw of 40 is replaced by BeginAngle; the tilt of 10 must survive the swing.
    barrier.GetTransform().SetEulerAngles({10, 40, 0});
    std::vector<std::string> journal;
    Spawn<LoopRotation>(barrier, [&](LoopRotation& loop) {
        loop.BeginAngle = -30.0f;
        loop.EndAngle = 60.0f;
        loop.TravelTime = 1.0f;
        loop.WaitAfterEnd = 0.5f;
        loop.WaitAfterComeBack = 0.5f;
        loop.RandomDelay = false;
        loop.OnStartTween.Add(HandleId{}, [&] { journal.push_back("start"); });
        loop.OnCompleteTween.Add(HandleId{}, [&] { journal.push_back("complete"); });
    });
    const Transform& node = barrier.GetTransform();
    Frames(1);
    EXPECT_NEAR(Yaw(node), -30.0f, 0.01f) << "snapped to the begin angle";
    EXPECT_NEAR(Mathf::DeltaAngle(0, node.EulerAngles().x), 10.0f, 0.01f) << "the other axes stay";
    // Sampled inside each phase, in frames of 0.02 s: the one-time wait 0.5, out 1, wait 0.5, back 1,
    // and out again at once.
    const struct {
        // Counted from the previous sample. The swing covers 90 degrees in a second, so 0.1
        // seconds into the trip gives -30 + 9 = -21, and 0.6 seconds into the return gives 60 - 54
        // = 6.
        int Frames;
        float Yaw;
        std::vector<std::string> Journal;
    } samples[] = {{10, -30.0f, {}},
                   {20, -21.0f, {"start"}},
                   {50, 60.0f, {"start"}},
                   {50, 6.0f, {"start"}},
                   {25, -21.0f, {"start", "complete", "start"}}};
    for (const auto& sample : samples) {
        Frames(sample.Frames);
        EXPECT_NEAR(Yaw(node), sample.Yaw, 2.0f);
        // The journal is never cleared, so each sample lists everything so far. The complete entry
        // appears only after the return trip, not when the end angle is reached, and the next
        // start follows it without a wait.
        EXPECT_EQ(journal, sample.Journal);
    }
}

TEST_F(AuxiliaryMoverTest, ALoopDiesWithItsComponent) {
    GameObject& barrier = Make("Barrier");
    int starts = 0;
    auto& loop = Spawn<LoopRotation>(barrier, [&](LoopRotation& added) {
        added.EndAngle = 90.0f;
        added.RandomDelay = false;
        added.OnStartTween.Add(HandleId{}, [&] { ++starts; });
    });
    Seconds(0.5f);
    // Makes sure the loop was really running; otherwise the unchanged count at the end would prove
    // nothing.
    ASSERT_EQ(starts, 1);
    world.Destroy(loop);
    Frames(1);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0);
    // Long enough for further swings, so a surviving loop would raise the count above 1.
    Seconds(5.0f);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace halvorn
