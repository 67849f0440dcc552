/*
 * Checks a camera rig that sits a set distance behind a followed point and turns its view onto a
 * look-at target, both with damping. A fixture puts one player object and one rig in a test world;
 * tests set the rig's public fields, step the world by frames or seconds, and read back the node's
 * transform or the camera state. Following moves the node itself, while aiming changes only the
 * rotation in the state. The first frame with a target snaps, so tests of damping run one frame
 * before they move anything.
 */
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "tests/support/WorldTest.h"

namespace halvorn {
namespace {

// Compares axis by axis without stopping the test, so one failure shows each axis that is off. A
// tolerance of 0 asks for equal values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class VirtualCameraTest : public testing::WorldTest {
protected:
    // GoogleTest builds a new fixture for each test, so these run again every time and no damping
    // state carries over between tests.
    GameObject& player = Make("Player");
    VirtualCamera& rig = Make("Rig").AddComponent<VirtualCamera>();

    Vector3 Position() const { return rig.GetTransform().Position(); }
    // Reads the rotation from the state, not from the node: aiming shows up only there.
    Vector3 ViewForward() const { return rig.State().Rotation * Vector3::Forward(); }
    void Follow() { rig.Follow = player.Handle(); }
};

TEST_F(VirtualCameraTest, SitsDistanceBehindTheFollowedPointAlongItsOwnOrientation) {
    struct Case {
        Vector3 Euler;
        Vector3 Offset;  // camera minus followed point, worked out by hand for a distance of 10
    };
    // The offset is minus the distance times the rig's forward. Pitched down 30 degrees, forward
    // is (0, -0.5, 0.866), so the camera sits at (0, 5, -8.66).
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -10}},
        {{30, 0, 0}, {0, 5, -8.660254f}},  // pitched down 30 degrees: up and back
        {{90, 0, 0}, {0, 10, 0}},
        {{0, 90, 0}, {-10, 0, 0}},  // turned right: the camera is to the left
        {{45, 180, 0}, {0, 7.0710678f, 7.0710678f}},
    };
    player.GetTransform().SetPosition({3, 1, -2});
    Follow();
    rig.Distance = 10;
    for (const Case& c : cases) {
        rig.GetTransform().SetEulerAngles(c.Euler);
        // Without the snap, damping would leave the camera between the previous case's place and
        // this one after a single frame.
        rig.SnapToTargets();
        Frames(1);
        ExpectNear(Position(), Vector3{3, 1, -2} + c.Offset, 1e-4f);
        // Zero tolerance: the published state and the node must agree exactly.
        ExpectNear(rig.State().Position, Position(), 0.0f);
    }
}

TEST_F(VirtualCameraTest, TheFollowOffsetMovesTheFramedPoint) {
    Follow();
    rig.FollowOffset = {0, 1.5f, 0};
    // No distance is set here, so the -10 also holds the default distance in place.
    Frames(1);
    ExpectNear(Position(), {0, 1.5f, -10}, 1e-5f);
}

TEST_F(VirtualCameraTest, TheFirstFrameSnapsThenDampingLagsAndCatchesUp) {
    Follow();
    Frames(1);
    ExpectNear(Position(), {0, 0, -10}, 1e-5f, "snapped");

    player.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    // One damped frame must cover some of the 10 units, but less than half of them.
    const float x = Position().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 5.0f);
    // One frame has already run since the move, so this brings the total to exactly the damping
    // time. One per cent of 10 is then left, which gives 9.9.
    Seconds(rig.PositionDamping - FRAME);
    EXPECT_NEAR(Position().x, 9.9f, 0.01f) << "one per cent of the gap is left after the damping time";
    Seconds(2);
    ExpectNear(Position(), {10, 0, -10}, 1e-3f);
}

TEST_F(VirtualCameraTest, FollowsAMovingTargetAndArrivesWhenItStops) {
    Follow();
    Frames(1);
    for (int i = 0; i < 50; ++i) {
        player.GetTransform().Translate({0.1f, 0, 0});
        Frames(1);
        // Strictly less: a damped camera trails a target that is still moving away, on each frame.
        EXPECT_LT(Position().x, player.GetTransform().Position().x) << "frame " << i;
    }
    // The target has gone 50 times 0.1, so it stands at 5; the camera may lag, but by less than 2.
    EXPECT_GT(Position().x, 3.0f);
    Seconds(3);
    ExpectNear(Position(), {5, 0, -10}, 1e-3f);
}

TEST_F(VirtualCameraTest, DampingDoesNotDependOnTheFrameRate) {
    // Builds its own world so that the step length can be chosen. The first tick uses up the snap,
    // then 0.2 seconds pass in steps of the given length.
    auto afterMove = [](float frameSeconds) {
        World other;
        GameObject& target = other.CreateObject("Player");
        VirtualCamera& camera = other.CreateObject("Rig").AddComponent<VirtualCamera>();
        camera.Follow = target.Handle();
        other.Tick(frameSeconds);
        target.GetTransform().SetPosition({10, 0, 0});
        other.Advance(0.2f, frameSeconds);
        return camera.GetTransform().Position().x;
    };
    const float coarse = afterMove(0.04f);
    EXPECT_NEAR(afterMove(0.01f), coarse, 1e-3f);
    // The gap shrinks as exp(-ln(100) * t / damping), 4.60517 being ln(100). With t = 0.2 and a
    // damping of 0.5 about 0.158 of the gap is left, so x is near 8.415. The 0.5 is the default,
    // as the test sets no damping.
    EXPECT_NEAR(coarse, 10.0f * (1.0f - std::exp(-4.60517f * 0.2f / 0.5f)), 1e-3f);
}

TEST_F(VirtualCameraTest, NoDampingFollowsRigidly) {
    Follow();
    // Zero is a valid damping and means no lag: a target at z 7 puts the camera at 7 - 10 = -3
    // within one frame.
    rig.PositionDamping = 0;
    Frames(1);
    player.GetTransform().SetPosition({4, 2, 7});
    Frames(1);
    ExpectNear(Position(), {4, 2, -3}, 1e-5f);
}

TEST_F(VirtualCameraTest, ANewDistanceIsReachedSmoothly) {
    Follow();
    Frames(1);
    rig.Distance = 20;
    Frames(1);
    // A changed distance is damped like a moved target, so one frame lands strictly between the
    // old 10 and the new 20.
    EXPECT_LT(Position().z, -10.5f);
    EXPECT_GT(Position().z, -19.5f);
    Seconds(3);
    EXPECT_NEAR(Vector3::Distance(Position(), player.GetTransform().Position()), 20.0f, 1e-3f);
}

TEST_F(VirtualCameraTest, TurningTheNodeSwingsTheCameraAroundTheTarget) {
    Follow();
    rig.PositionDamping = 0;
    Frames(1);
    // A yaw of -90 makes the rig face left, so behind the target is 10 units to the right.
    rig.GetTransform().SetLocalEulerAngles({0, -90, 0});
    Frames(1);
    ExpectNear(Position(), {10, 0, 0}, 1e-4f);
}

TEST_F(VirtualCameraTest, LooksAtItsTargetWithDamping) {
    GameObject& post = Make("Post");
    post.GetTransform().SetPosition({0, 0, 10});
    rig.LookAt = post.Handle();
    Frames(1);
    ExpectNear(ViewForward(), {0, 0, 1}, 1e-5f, "snapped onto the target");
    EXPECT_EQ(Position(), Vector3::Zero()) << "without a follow target it stays where it was put";

    post.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    // The target went from straight ahead to the right, a turn of 90 degrees. One frame must close
    // at least 5 of them without landing.
    const float angle = Vector3::Angle(ViewForward(), {1, 0, 0});
    EXPECT_GT(angle, 10.0f);
    EXPECT_LT(angle, 85.0f);
    Seconds(3);
    ExpectNear(ViewForward(), {1, 0, 0}, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(rig.GetTransform().Rotation(), Quaternion::Identity()), 0.0f)
        << "aiming never turns the rig";
}

TEST_F(VirtualCameraTest, AimingAtTheTargetDoesNotMoveTheFraming) {
    Follow();
    rig.LookAt = player.Handle();
    rig.FollowOffset = {0, 2, 0};
    rig.GetTransform().SetEulerAngles({20, 0, 0});
    Frames(1);
    const Vector3 framed = Position();
    // The framed point is 2 above the player and the rig is pitched by 20 degrees, so y is 2 +
    // 3.42 and z is -9.40. The view aims at the player's origin instead, so view and node differ
    // in rotation. If aiming fed back into the node, this place would drift over the next seconds.
    ExpectNear(framed, {0, 2 + 10 * std::sin(20 * Mathf::DEG2RAD), -10 * std::cos(20 * Mathf::DEG2RAD)},
               1e-4f);
    Seconds(3);
    ExpectNear(Position(), framed, 1e-5f, "the camera does not creep round its target");
    ExpectNear(ViewForward(), (player.GetTransform().Position() - framed).Normalized(), 1e-5f);
}

TEST_F(VirtualCameraTest, WithoutTargetsTheViewIsTheNodeAndTargetsThatGoReadNone) {
    Follow();
    Frames(1);
    world.Destroy(player);
    Frames(1);
    // The rig holds a handle, not a pointer, so a destroyed target reads as null.
    EXPECT_EQ(rig.Follow.Get(), nullptr);
    const Vector3 kept = Position();
    Frames(10);
    EXPECT_EQ(Position(), kept) << "it stays where it was";

    rig.GetTransform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 20, 0));
    Frames(1);
    // With no target left, a node moved by hand shows in the state after one frame, undamped.
    EXPECT_EQ(rig.State().Position, (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(Quaternion::Angle(rig.State().Rotation, Quaternion::Euler(10, 20, 0)), 0.0f);
}

TEST_F(VirtualCameraTest, SnapToTargetsSkipsTheDampingOnce) {
    Follow();
    Frames(1);
    player.GetTransform().SetPosition({50, 0, 0});
    rig.SnapToTargets();
    Frames(1);
    ExpectNear(Position(), {50, 0, -10}, 1e-4f);
    player.GetTransform().SetPosition({60, 0, 0});
    Frames(1);
    // A second snap would give 60. Falling short of 59 shows that the request was used up by the
    // frame before.
    EXPECT_LT(Position().x, 59.0f);
}

TEST_F(VirtualCameraTest, UpdatesOncePerFrameWhoeverAsks) {
    Follow();
    Frames(1);
    player.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    const Vector3 afterFrame = Position();
    // The camera is still far from its target here, so a second damping step in the same frame
    // would visibly move it.
    rig.UpdateRig();
    rig.UpdateRig();
    EXPECT_EQ(Position(), afterFrame);
}

TEST_F(VirtualCameraTest, ANonFiniteDistanceKeepsTheCameraOnTheTarget) {
    Follow();
    rig.Distance = std::numeric_limits<float>::infinity();
    Frames(1);
    // An infinite distance counts as none, so the position stays finite and equals the followed
    // point.
    EXPECT_EQ(Position(), Vector3::Zero());
}

}  // namespace
}  // namespace halvorn
