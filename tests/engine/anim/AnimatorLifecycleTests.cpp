/*
 * Checks what an animator keeps and what it drops when its controller is swapped or removed, when
 * it is disabled, and when its object is deactivated. Two controllers with partly matching
 * parameters make the difference visible: they share names, but one name has another kind. The
 * last test covers the goals stored for each hand, which are set and read without playing a frame.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

class AnimatorLifecycle : public testing::AnimatorTest {
protected:
    AnimatorController* pistol = Controller("Pistol", R"({
        "Parameters": [
            {"Name": "Weapon", "Type": "Int"},
            {"Name": "Aim", "Type": "Bool"},
            {"Name": "VectorZ", "Type": "Float"},
            {"Name": "Hit", "Type": "Trigger"}],
        "States": [{"Name": "Idle", "Loop": true}, {"Name": "Run", "Loop": true}],
        "Transitions": [{"From": "Idle", "To": "Run", "Conditions": [{"Parameter": "VectorZ", "Mode": "Greater"}]}]})");
    // The same names, one of another kind, a state of another name to start in.
    AnimatorController* katana = Controller("Katana", R"({
        "Parameters": [
            {"Name": "Weapon", "Type": "Int", "Default": -1},
            {"Name": "Aim", "Type": "Float", "Default": 0.5},
            {"Name": "VectorZ", "Type": "Float"},
            {"Name": "Hit", "Type": "Trigger"},
            {"Name": "KatanaAttackIndex", "Type": "Int", "Default": 3}],
        "States": [{"Name": "Run", "Loop": true}, {"Name": "Ready", "Loop": true}],
        "DefaultState": "Ready"})");
};

TEST_F(AnimatorLifecycle, ASwappedControllerStartsInItsDefaultStateKeepingValuesOfTheSameNameAndKind) {
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Animator& animator = Animate(pistol);
    animator.SetInteger("Weapon", 6);
    animator.SetBool("Aim", true);
    animator.SetFloat("VectorZ", 1.0f);
    animator.SetTrigger("Hit");
    AnimFrames(8);
    ASSERT_TRUE(animator.IsInState("Run"));

    // Run exists in both controllers, but the swap goes to Ready, the default state, and not to
    // the state of the same name.
    animator.SetController(katana);
    EXPECT_EQ(animator.Controller(), katana);
    EXPECT_TRUE(animator.IsInState("Ready"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    // Weapon keeps 6 over katana's default of -1, and the pending Hit trigger survives too. Aim
    // changes from Bool to Float, so its old value is dropped for the default 0.5.
    EXPECT_EQ(animator.GetInteger("Weapon"), 6);
    EXPECT_FLOAT_EQ(animator.GetFloat("VectorZ"), 1.0f);
    EXPECT_TRUE(animator.GetBool("Hit"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Aim"), 0.5f);
    EXPECT_EQ(animator.GetInteger("KatanaAttackIndex"), 3);

    AnimFrames(4);
    animator.SetController(katana);  // the one already playing: nothing restarts
    // The clip has the default length of 1 s, so normalized time equals seconds: 4/32 = 0.125.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 4 * testing::ANIM_FRAME);

    animator.SetController(nullptr);
    EXPECT_TRUE(animator.CurrentStateName().empty());
    AnimFrames(2);
    animator.SetController(pistol);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Removing the controller also drops the values: Weapon was 6 before and now reads pistol's
    // own start value.
    EXPECT_EQ(animator.GetInteger("Weapon"), 0);
}

TEST_F(AnimatorLifecycle, ADisabledAnimatorHoldsItsPlaceAndAnObjectThatComesBackStartsOver) {
    Animator& animator = Animate(pistol);
    animator.SetFloat("VectorZ", 1.0f);
    AnimFrames(4);
    ASSERT_TRUE(animator.IsInState("Run"));
    const float played = animator.NormalizedTime();

    animator.SetEnabled(false);
    // Ten frames pass while disabled; neither the clip time nor the parameters may move.
    AnimFrames(10);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsInState("Run"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), played);
    EXPECT_FLOAT_EQ(animator.GetFloat("VectorZ"), 1.0f);

    // As a pooled character is put away and taken out again.
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    // Going inactive and active again resets parameters as well as the state. A VectorZ left at 1
    // would send Idle to Run again in the next frame.
    EXPECT_FLOAT_EQ(animator.GetFloat("VectorZ"), 0.0f);
}

TEST_F(AnimatorLifecycle, HandGoalsAreKeptPerHandWithTheWeightClamped) {
    Animator& animator = Animate(pistol);
    const Vector3 grip{0.2f, 1.1f, 0.4f};
    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    animator.SetIkPosition(IkHand::Left, grip);
    animator.SetIkRotation(IkHand::Left, turn);
    animator.SetIkWeight(IkHand::Left, 0.7f);
    animator.SetIkWeight(IkHand::Right, 1.5f);
    // Both goals are held by reference, so the checks below see later changes, such as the second
    // weight given to the right hand.
    const HandIkGoal& left = animator.IkGoal(IkHand::Left);
    const HandIkGoal& right = animator.IkGoal(IkHand::Right);
    EXPECT_EQ(left.Position.y, grip.y);
    EXPECT_EQ(left.Rotation.w, turn.w);
    EXPECT_FLOAT_EQ(left.Weight, 0.7f);
    // Weights are limited to 0 to 1: 1.5 becomes 1, and -2 below becomes 0. The right position
    // stays at 0 because only the left hand was given one.
    EXPECT_FLOAT_EQ(right.Weight, 1.0f);
    EXPECT_EQ(right.Position.y, 0.0f);
    animator.SetIkWeight(IkHand::Right, -2.0f);
    EXPECT_EQ(right.Weight, 0.0f);
}

}  // namespace
}  // namespace halvorn
