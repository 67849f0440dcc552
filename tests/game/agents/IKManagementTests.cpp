/*
 * Checks how the hand IK component feeds the animator: it fades the weight of an enabled hand
 * towards ACTIVE_WEIGHT or 0 and keeps the goal on the target's position and rotation. The fixture
 * enables the left hand alone, so the right one serves as the control. Tests switch IK on or off,
 * let time pass and read the goals back from the animator.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/agents/IKManagement.h"
#include "tests/support/WorldTest.h"

namespace halvorn::testing {
namespace {

class IKManagementTest : public WorldTest {
protected:
    GameObject& character = Make("Character");
    Animator& animator = character.AddComponent<Animator>();
    IKManagement& ik = character.AddComponent<IKManagement>();
    GameObject& leftTarget = Make("Left");
    GameObject& rightTarget = Make("Right");

    IKManagementTest() {
        // The quarter turn makes the rotation check meaningful, as an unset goal would hold no
        // such rotation.
        leftTarget.GetTransform().SetPositionAndRotation({-1, 1, 0}, Quaternion::Euler(0, 90, 0));
        rightTarget.GetTransform().SetPosition({1, 1, 0});
        ik.HandIK = true;
        ik.LeftHand = true;
        ik.RightHand = false;
        ik.LeftHandIKPosition = Ref<Transform>(&leftTarget.GetTransform(), leftTarget.GetHandleId());
        ik.RightHandIKPosition = Ref<Transform>(&rightTarget.GetTransform(), rightTarget.GetHandleId());
    }
};

TEST_F(IKManagementTest, BlendsTheEnabledHandOntoItsTargetAndBackOverTheTransitionTime) {
    ik.SetIkActive(true);
    Seconds(ik.TransitionTime / 2);
    // Copies the number, since the goal itself moves on with the next frames.
    const float halfway = animator.IkGoal(IkHand::Left).Weight;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, IKManagement::ACTIVE_WEIGHT);
    Seconds(ik.TransitionTime);
    const HandIkGoal& left = animator.IkGoal(IkHand::Left);
    EXPECT_FLOAT_EQ(left.Weight, IKManagement::ACTIVE_WEIGHT);
    EXPECT_FLOAT_EQ(left.Position.x, -1.0f);
    EXPECT_GT(Quaternion::Dot(left.Rotation, Quaternion::Euler(0, 90, 0)), 0.9999f);
    EXPECT_EQ(animator.IkGoal(IkHand::Right).Weight, 0.0f) << "a hand that is not enabled keeps its clip";

    // Moved just before the fade out, so the last expectation shows that the position is refreshed
    // while the weight falls.
    leftTarget.GetTransform().SetPosition({-2, 1, 0});
    ik.SetIkActive(false);
    Seconds(ik.TransitionTime + 0.1f);
    EXPECT_EQ(animator.IkGoal(IkHand::Left).Weight, 0.0f);
    EXPECT_FLOAT_EQ(animator.IkGoal(IkHand::Left).Position.x, -2.0f) << "the pin follows its target";
}

TEST_F(IKManagementTest, LetsTheHandGoWhileHandIkIsOffOrOnceItsTargetIsGone) {
    ik.HandIK = false;
    ik.SetIkActive(true);
    Seconds(1.0f);
    EXPECT_EQ(animator.IkGoal(IkHand::Left).Weight, 0.0f);
    ik.HandIK = true;
    Frames(1);
    // One frame is enough for full weight: the fade had its second to finish while HandIK was off,
    // and the switch merely withheld the result.
    ASSERT_FLOAT_EQ(animator.IkGoal(IkHand::Left).Weight, IKManagement::ACTIVE_WEIGHT);
    world.Destroy(leftTarget);
    Seconds(0.1f);
    // A destroyed target takes the weight away although IK is still active, so the hand does not
    // stay pinned to the last position.
    EXPECT_EQ(animator.IkGoal(IkHand::Left).Weight, 0.0f);
}

}  // namespace
}  // namespace halvorn::testing
