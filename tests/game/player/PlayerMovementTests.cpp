/*
 * Checks how joystick input becomes the player's speed, direction and physical motion. Push sets
 * the stick and lets a frame run; the movement component then publishes its current and normalized
 * speed to shared assets and drives the rigid body from them. Within a frame the physics step
 * precedes the update, so velocity trails the published speed by one frame, and tests that read
 * velocity allow for that. The remaining tests cover speed sources, walls, gravity, switching off
 * and death. Unless a test changes it, the maximum speed is 4.
 */
#include "game/player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigOverride.h"
#include "game/services/RemoteManager.h"
#include "tests/game/player/PlayerScene.h"

namespace halvorn {
namespace {

using testing::NearPoint;

// Adds nothing to the shared scene; deriving gives these tests a suite name of their own.
class PlayerMovementTest : public testing::PlayerScene {};

TEST_F(PlayerMovementTest, AnyPushFromTheDeadZoneOnMovesAtExactlyTheMaximumSpeed) {
    struct Case {
        Vector2 Push;
        Vector3 Direction;
    };
    // Stick x becomes world x and stick y becomes world z. The direction is normalized: (-0.09,
    // -0.12) has length 0.15 and so gives (-0.6, 0, -0.8). The first case lies exactly on the dead
    // zone's edge of 0.1, which counts as outside it.
    const Case cases[] = {
        {{0.1f, 0.0f}, {1, 0, 0}},   {{0.0f, 0.35f}, {0, 0, 1}},      {{-1.0f, 0.0f}, {-1, 0, 0}},
        {{0.0f, -0.6f}, {0, 0, -1}}, {{0.6f, 0.8f}, {0.6f, 0, 0.8f}}, {{-0.09f, -0.12f}, {-0.6f, 0, -0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Push.x) + ", " + std::to_string(c.Push.y));
        Push(c.Push);
        // One frame is not enough to be sure of the velocity, since a physics step uses the speed
        // published before it.
        Frames(2);
        EXPECT_TRUE(NearPoint(movement.MoveDirection(), c.Direction, 1e-5f));
        EXPECT_FLOAT_EQ(currentMoveSpeed.Value(), 4.0f);
        EXPECT_FLOAT_EQ(normalizedMoveSpeed.Value(), 1.0f);
        EXPECT_TRUE(NearPoint(FlatVelocity(), c.Direction * 4.0f, 1e-3f));
        EXPECT_TRUE(movement.IsMoving());
        // Each case has to end at rest, because the next one reuses the same player and assets.
        Release();
        Frames(2);
        EXPECT_EQ(currentMoveSpeed.Value(), 0.0f);
        EXPECT_EQ(normalizedMoveSpeed.Value(), 0.0f);
        EXPECT_EQ(movement.MoveDirection(), Vector3::Zero());
        EXPECT_FALSE(movement.IsMoving());
    }
}

TEST_F(PlayerMovementTest, APushInsideTheDeadZoneTurnsThePlayerWithoutMovingIt) {
    // 0.08 lies between two limits: it is above the one for IsMoving and below the 0.1 at which
    // speed starts.
    Push({0.08f, 0.0f});
    Frames(50);
    EXPECT_TRUE(movement.IsMoving()) << "0.08 is past the moving threshold";
    EXPECT_EQ(currentMoveSpeed.Value(), 0.0f);
    EXPECT_EQ(normalizedMoveSpeed.Value(), 0.0f);
    EXPECT_TRUE(NearPoint(movement.MoveDirection(), {1, 0, 0}, 1e-5f))
        << "the direction is there all the same";
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f) << "it turned towards the push";
}

TEST_F(PlayerMovementTest, TheVelocityOfAStepUsesTheSpeedOfThePreviousFrame) {
    Push({1.0f, 0.0f});
    // No extra frame is requested before this check: the frame run by Push is the one being
    // examined.
    EXPECT_FLOAT_EQ(currentMoveSpeed.Value(), 4.0f) << "the frame's update saw the push";
    EXPECT_NEAR(FlatVelocity().Length(), 0.0f, 1e-4f) << "its physics step ran before that update";
    Frames(1);
    EXPECT_NEAR(FlatVelocity().x, 4.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, OnIceThePlayerCoversMaxSpeedUnitsPerSecond) {
    // Friction would take a little off every step; the speed itself is what is measured here.
    const PhysicsMaterial ice{0.0f, 0.0f};
    // Both colliders get the frictionless material, so neither surface contributes drag to the
    // contact.
    floor.GetComponent<BoxCollider>()->SetMaterial(ice);
    player.GetComponent<CapsuleCollider>()->SetMaterial(ice);
    Push({0.0f, 1.0f});
    const float startZ = Position().z;
    Seconds(1.0f);
    // One second at speed 4 should cover 4 units; the tolerance allows for the step or so lost at
    // the start.
    EXPECT_NEAR(Position().z - startZ, 4.0f, 0.05f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, RemoteMultiplierTimesUpgradeValueIsTheMaximumSpeed) {
    // Put in place before the manager is added, so the manager finds the override when it comes
    // up.
    RemoteConfigOverride remote(RemoteValueTable{{"PLAYER_MOVEMENT_SPEED_MULTIPLIER", 1.5}});
    LogCapture log;  // the manager here has no damage cheat to watch, and says so
    Make("Remote").AddComponent<RemoteManager>();
    // 1.5 from the remote table times the upgrade's 4 gives 6. The normalized speed below is still
    // 1, as it is measured against this raised maximum.
    EXPECT_FLOAT_EQ(movement.MaxSpeed(), 6.0f);

    Push({0.0f, -0.5f});
    Frames(2);
    EXPECT_FLOAT_EQ(currentMoveSpeed.Value(), 6.0f);
    EXPECT_FLOAT_EQ(normalizedMoveSpeed.Value(), 1.0f);
    EXPECT_TRUE(NearPoint(FlatVelocity(), {0, 0, -6.0f}, 1e-3f));
}

TEST_F(PlayerMovementTest, ASpeedOfZeroPublishesZeroNotANumberThatIsNone) {
    moveSpeed.ValueDetails.BaseValueLinear = 0.0;
    // Collects every published value rather than just the last, because dividing zero speed by a
    // zero maximum would give NaN, and one bad frame would be enough to upset a listener. NaN
    // compares unequal to 0, so the loop below would catch it.
    std::vector<float> published;
    normalizedMoveSpeed.OnValueChanged.Subscribe([&] { published.push_back(normalizedMoveSpeed.Value()); });
    Push({1.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(movement.MaxSpeed(), 0.0f);
    EXPECT_EQ(currentMoveSpeed.Value(), 0.0f);
    // Without this, a run that published nothing would pass the loop with no check made.
    ASSERT_FALSE(published.empty());
    for (float value : published) EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(FlatVelocity().Length(), 0.0f, 1e-4f);
}

TEST_F(PlayerMovementTest, WithoutAnUpgradeThePlayerStandsStillAndTheLogSaysWhy) {
    LogCapture log;
    // Cleared before the push, so no speed from the upgrade has reached the body yet.
    movement.MoveSpeedUpg = nullptr;
    Push({1.0f, 0.0f});
    Frames(5);
    EXPECT_TRUE(log.Contains("PlayerMovement has no MoveSpeedUpg"));
    EXPECT_EQ(currentMoveSpeed.Value(), 0.0f);
    EXPECT_EQ(normalizedMoveSpeed.Value(), 0.0f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, ThePlayerWalkingIntoAWallStopsAtIt) {
    Push({1.0f, 0.0f});
    Seconds(2.0f);
    const float stoppedAt = Position().x;
    // The position is the capsule's centre, so at contact it is one radius short of the wall's
    // face.
    EXPECT_NEAR(stoppedAt, WALL_FACE_X - PLAYER_RADIUS, 0.05f) << "against the wall, not through it";
    Seconds(1.0f);
    EXPECT_NEAR(Position().x, stoppedAt, 0.02f) << "and it stays there while the push goes on";
    EXPECT_NEAR(Position().y, 0.0f, 0.05f) << "on the floor";
    EXPECT_NEAR(Position().z, 0.0f, 0.02f);
    EXPECT_FLOAT_EQ(currentMoveSpeed.Value(), 4.0f) << "the player still means to run";

    Push({-1.0f, 0.0f});
    Seconds(0.5f);
    // Half a second at speed 4 is about 2 units; asking for more than 1 leaves room for friction
    // and for the frame of delay.
    EXPECT_LT(Position().x, stoppedAt - 1.0f) << "and walks away from it freely";
}

TEST_F(PlayerMovementTest, APushAtAnAngleIntoTheWallSlidesAlongIt) {
    Push({1.0f, 0.0f});
    Seconds(1.5f);
    // The part of the push along the wall is 0.8 of the speed, 3.2 units per second. The check
    // asks for just 1 unit, since rubbing against the wall and floor slows the slide.
    Push({0.6f, 0.8f});
    const float startZ = Position().z;
    Seconds(1.0f);
    EXPECT_NEAR(Position().x, WALL_FACE_X - PLAYER_RADIUS, 0.05f);
    EXPECT_GT(Position().z - startZ, 1.0f);
}

TEST_F(PlayerMovementTest, GravityKeepsActingWhileThePlayerRuns) {
    // Starts in the air, so that any vertical speed must come from gravity. If movement overwrote
    // the whole velocity instead of its horizontal part, the fall would be held back.
    player.GetTransform().SetPosition({-4, 3, 0});
    Push({1.0f, 0.0f});
    Frames(5);
    EXPECT_LT(body.Velocity().y, -0.5f) << "falling";
    EXPECT_NEAR(body.Velocity().x, 4.0f, 1e-3f) << "while running (in the air, nothing slows it)";
    Seconds(2.0f);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f) << "landed on the floor";
}

TEST_F(PlayerMovementTest, SwitchingMovementOffStopsTheBodyAtOnceAndOnResumesIt) {
    Push({0.0f, 1.0f});
    Frames(5);
    // Makes sure the body is really running; otherwise the stop below would prove nothing.
    ASSERT_GT(FlatVelocity().Length(), 3.9f);

    movement.SetMovementActive(false);
    // Read with no frame in between, so the switch itself must clear the velocity.
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    const Vector3 stoppedAt = Position();
    Frames(20);
    EXPECT_TRUE(NearPoint(Position(), stoppedAt, 0.01f)) << "the push no longer moves it";

    // The stick is still held, so movement resumes without a new push, and one frame is enough to
    // reach the full speed.
    movement.SetMovementActive(true);
    Frames(1);
    EXPECT_NEAR(FlatVelocity().z, 4.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, ADeadPlayerKeepsItsLastSpeedAndFacing) {
    Push({1.0f, 0.0f});
    Frames(30);
    const float yaw = Yaw();
    isPlayerAlive.SetValue(false);
    // Opposite in kind to the first push on purpose: obeying it would turn the player and give the
    // body a negative z velocity, and both are checked below.
    Push({0.0f, -1.0f});
    Frames(30);
    Release();
    Frames(2);
    EXPECT_FLOAT_EQ(currentMoveSpeed.Value(), 4.0f) << "speed is not updated after death";
    EXPECT_FLOAT_EQ(normalizedMoveSpeed.Value(), 1.0f);
    EXPECT_NEAR(Yaw(), yaw, 0.1f) << "nor is the facing";
    EXPECT_GE(body.Velocity().z, -1e-3f) << "and the push after death never reached the body";
}

TEST_F(PlayerMovementTest, MovementWaitsForItsFirstFrame) {
    // The component is inactive until a frame has run, so tests that switch movement or look up
    // the joystick need that frame first.
    EXPECT_FALSE(movement.IsMovementActive());
    Frames(1);
    EXPECT_TRUE(movement.IsMovementActive());
    EXPECT_EQ(movement.Joystick(), &joystick);
}

}  // namespace
}  // namespace halvorn
