/*
 * Checks which way the player faces and how fast it gets there. Three sources can turn it: the
 * joystick, a target supplied by the weapon source, and a delayed turn requested through
 * SetRotationWithY. Outside the base a target wins over the stick, while inside it a target blocks
 * both. The fixture adds a weapon source with no target, so a test turns by joystick until it
 * calls Aim. Tests of the delayed turn run one frame first and then measure its one second of
 * waiting and half second of turning.
 */
#include "game/player/PlayerRotateController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/player/PlayerScene.h"

namespace halvorn {
namespace {

class PlayerRotateControllerTest : public testing::PlayerScene {
protected:
    // Runs after the base scene is complete, which AddWeapons needs because it uses player and
    // rotation.
    testing::FixedTargetSource& weapons = AddWeapons();
    GameObject& enemy = Make("Enemy");

    testing::FixedTargetSource& AddWeapons() {
        auto& source = player.AddComponent<testing::FixedTargetSource>();
        // The controller knows the source through its interface, so the handle is asked for by
        // that type.
        rotation.WeaponSelectorController = source.Handle<IPlayerTargetSource>();
        return source;
    }
    // The enemy stays where it is put, and weapons.Target keeps pointing at it until a test clears
    // it.
    void Aim(Vector3 at) {
        enemy.GetTransform().SetPosition(at);
        weapons.Target = enemy.Handle();
    }
    // The angle between two rotations is unsigned: it tells how far the player turned, not which
    // way.
    float TurnedSince(Quaternion before) const {
        return Quaternion::Angle(before, player.GetTransform().Rotation());
    }
};

TEST_F(PlayerRotateControllerTest, EachStepTheJoystickTurnsThePlayerByRotateSpeed) {
    struct Case {
        float RotateSpeed;
        Vector2 Push;
        float StartYaw;
    };
    // Pushes too light to move the player: how far it turns does not depend on the push length.
    const Case cases[] = {{12.0f, {0.08f, 0}, 0.0f},
                          {12.0f, {0.05f, -0.05f}, 0.0f},
                          {1.0f, {-0.09f, 0}, 90.0f},
                          {30.0f, {0, -0.07f}, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RotateSpeed);
        rotation.RotateSpeed = c.RotateSpeed;
        player.GetTransform().SetRotation(Quaternion::Euler(0, c.StartYaw, 0));
        // A zero push lets a frame pass with the new rotation in place, so the next Push accounts
        // for exactly one turning step.
        Push({0.0f, 0.0f});
        const Quaternion before = player.GetTransform().Rotation();
        Push(c.Push);
        const Quaternion towards = Quaternion::LookRotation({c.Push.x, 0, c.Push.y});
        const Quaternion expected = Quaternion::Lerp(before, towards, 0.02f * c.RotateSpeed);
        EXPECT_LT(Quaternion::Angle(player.GetTransform().Rotation(), expected), 0.05f);
        // The slowest case sets this number: at 0.02 a step, 0.98 to the power of 500 leaves
        // practically nothing of the angle.
        Frames(500);
        EXPECT_LT(Quaternion::Angle(player.GetTransform().Rotation(), towards), 0.5f)
            << "it ends facing the push";
        Release();
    }
}

TEST_F(PlayerRotateControllerTest, SlidingAlongAWallDoesNotSpinThePlayer) {
    Push({1.0f, 0.0f});
    Seconds(1.0f);
    // Pushes into the wall and along it at once, so contact friction tries to twist the capsule
    // while the controller holds its facing.
    Push({0.6f, -0.8f});
    Seconds(1.5f);
    ASSERT_NEAR(Position().x, WALL_FACE_X - PLAYER_RADIUS, 0.05f) << "against the wall";
    EXPECT_LT(Quaternion::Angle(player.GetTransform().Rotation(), Quaternion::LookRotation({0.6f, 0, -0.8f})),
              1.0f);
    EXPECT_NEAR(body.AngularVelocity().Length(), 0.0f, 30.0f);
}

TEST_F(PlayerRotateControllerTest, WithATargetOutsideTheBaseThePlayerFacesTheTargetNotThePush) {
    Aim({-5, 3, 0});      // its height does not count
    Push({0.0f, 0.08f});  // too light to move the player away
    // At the rate used for targets, 80 steps are ample for the 90 degrees to the enemy on the
    // negative x side.
    Frames(80);
    EXPECT_NEAR(Yaw(), -90.0f, 0.5f);
    EXPECT_NEAR(player.GetTransform().EulerAngles().x, 0.0f, 0.1f) << "level, though the target is higher";
}

TEST_F(PlayerRotateControllerTest, TurningTowardsATargetUsesTheFixedRateNotRotateSpeed) {
    rotation.RotateSpeed = 1.0f;
    // Lets the controller start before there is a target, so the frame measured below holds one
    // ordinary step.
    Frames(1);
    Aim({5, 0, 0});
    const Quaternion before = player.GetTransform().Rotation();
    Frames(1);
    // 90 degrees times 0.02 times the fixed rate of 12 is 21.6 degrees. With RotateSpeed, set to 1
    // here, it would be about 1.8.
    EXPECT_NEAR(TurnedSince(before), 90.0f * 0.02f * 12.0f, 0.5f);
}

TEST_F(PlayerRotateControllerTest, InsideTheBaseAPlayerWithATargetDoesNotTurnAtAll) {
    isOutsideTheBase.SetValue(false);
    Aim({5, 0, 0});
    // The stick points away from the enemy, so a turn from either source would show up in the yaw
    // with its own sign.
    Push({-1.0f, 0.0f});
    Frames(50);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f) << "neither towards the target nor with the joystick";

    weapons.Target = {};
    Frames(50);
    EXPECT_NEAR(Yaw(), -90.0f, 0.5f) << "once the target is gone the joystick turns it again";
}

TEST_F(PlayerRotateControllerTest, ATargetStandingOnThePlayerLeavesItsFacingAlone) {
    player.GetTransform().SetRotation(Quaternion::Euler(0, 40, 0));
    // Directly above the player: once height is ignored the direction has no length and so gives
    // no facing to turn to.
    Aim({0, 1, 0});
    Frames(20);
    EXPECT_NEAR(Yaw(), 40.0f, 0.1f);
}

TEST_F(PlayerRotateControllerTest, NoTurningWhileSwitchedOffOrDead) {
    Frames(1);
    rotation.SetRotationActive(false);
    Push({1.0f, 0.0f});
    Frames(30);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);

    rotation.SetRotationActive(true);
    isPlayerAlive.SetValue(false);
    // A target outside the base would turn a living player to -90, so a yaw of 0 shows that death
    // blocks this source too.
    Aim({-5, 0, 0});
    Frames(30);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);
}

TEST_F(PlayerRotateControllerTest, SetRotationWithYTurnsAfterASecondWithinHalfASecond) {
    Frames(1);
    rotation.SetRotationWithY(90.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f) << "still waiting";
    // Now 1.25 seconds in, halfway through the turn. The bounds are wide because the easing
    // decides the exact angle; the last wait ends just past 1.5 seconds.
    Seconds(0.25f);
    EXPECT_GT(Yaw(), 5.0f);
    EXPECT_LT(Yaw(), 89.0f);
    Seconds(0.26f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.1f);
}

TEST_F(PlayerRotateControllerTest, SetRotationWithYTakesTheShortWayRound) {
    player.GetTransform().SetRotation(Quaternion::Euler(0, 170, 0));
    Frames(1);
    // From 170 to -170 is 20 degrees across the half-turn mark, against 340 the other way. The
    // reading flips sign on the way, so the check midway accepts either side of the mark.
    rotation.SetRotationWithY(-170.0f);
    Seconds(1.25f);
    const float yaw = Yaw();
    EXPECT_TRUE(yaw > 170.0f || yaw < -170.0f) << yaw << " went the long way";
    Seconds(0.3f);
    EXPECT_NEAR(Yaw(), -170.0f, 0.1f);
}

TEST_F(PlayerRotateControllerTest, CancellingDuringTheDelayLeavesTheRotationAsItWas) {
    Frames(1);
    rotation.SetRotationWithY(90.0f);
    Seconds(0.5f);
    rotation.CancelRotationSetWithY();
    // Runs well past the 1.5 seconds the turn would have needed, so a delay that was still alive
    // would show.
    Seconds(2.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f);
}

TEST_F(PlayerRotateControllerTest, CancellingMidTurnStopsWhereItIs) {
    Frames(1);
    rotation.SetRotationWithY(90.0f);
    // A quarter of a second into the turn, so the cancel hits a moving player rather than a
    // pending delay.
    Seconds(1.25f);
    rotation.CancelRotationSetWithY();
    const float stopped = Yaw();
    Seconds(1.0f);
    EXPECT_NEAR(Yaw(), stopped, 0.1f);
    EXPECT_LT(stopped, 89.0f);
}

TEST_F(PlayerRotateControllerTest, ANewTurnReplacesTheOnePending) {
    Frames(1);
    rotation.SetRotationWithY(90.0f);
    Seconds(0.5f);
    // Restarts the wait: this turn begins 1.5 seconds after the first request, which is when the
    // first turn would have finished at 90. The yaw of 0 at that moment therefore shows the first
    // one was dropped.
    rotation.SetRotationWithY(-45.0f);
    Seconds(1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 0.1f) << "the first turn is gone; the second still waits";
    Seconds(1.0f);
    EXPECT_NEAR(Yaw(), -45.0f, 0.1f);
}

}  // namespace
}  // namespace halvorn
