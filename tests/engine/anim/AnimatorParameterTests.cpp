/*
 * Checks the parameter values that drive an animator's transitions: their defaults, access by name
 * or by hashed id, the life of a trigger, and the handling of wrong calls. One controller serves
 * every test. Its parameters are set through the animator, frames are played, and the state
 * reached shows whether a value was used. The name Walk belongs to both a parameter and a state,
 * which are looked up separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

class AnimatorParameterStore : public testing::AnimatorTest {
protected:
    // Walking needs the Walk bool; the Hit trigger is tested only from Idle.
    AnimatorController* controller = Controller("Enemy", R"({
        "Parameters": [
            {"Name": "Walk", "Type": "Bool"},
            {"Name": "WalkIndex", "Type": "Int", "Default": 2},
            {"Name": "VectorZ", "Type": "Float", "Default": 0.5},
            {"Name": "Hit", "Type": "Trigger"},
            {"Name": "Armed", "Type": "Bool", "Default": true}],
        "States": [{"Name": "Idle", "Loop": true}, {"Name": "Walk", "Loop": true},
                   {"Name": "Attack", "Length": 0.5}],
        "Transitions": [
            {"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
            {"From": "Walk", "To": "Idle", "Conditions": [{"Parameter": "Walk", "Mode": "IfNot"}]},
            {"From": "Idle", "To": "Attack", "Conditions": [{"Parameter": "Hit", "Mode": "If"}]},
            {"From": "Attack", "To": "Idle", "ExitTime": 1}]})");
};

TEST_F(AnimatorParameterStore, StartAtTheirDefaultsAndReadTheSameByNameAndById) {
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Animator& animator = Animate(controller);
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_TRUE(animator.GetBool("Armed"));
    EXPECT_EQ(animator.GetInteger("WalkIndex"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("VectorZ"), 0.5f);
    EXPECT_FALSE(animator.GetBool("Hit"));

    const int32_t walkIndex = Animator::StringToHash("WalkIndex");
    const int32_t vectorZ = Animator::StringToHash("VectorZ");
    // Writes by id are read back by name and the other way round, so both routes must lead to the
    // same stored value.
    animator.SetInteger(walkIndex, 7);
    animator.SetFloat("VectorZ", -1.0f);
    animator.SetBool(Animator::StringToHash("Walk"), true);
    EXPECT_EQ(animator.GetInteger("WalkIndex"), 7);
    EXPECT_FLOAT_EQ(animator.GetFloat(vectorZ), -1.0f);
    EXPECT_TRUE(animator.GetBool("Walk"));
    EXPECT_TRUE(animator.HasParameter(walkIndex));
    EXPECT_FALSE(animator.HasParameter(Animator::StringToHash("Run")));
}

TEST_F(AnimatorParameterStore, TriggersLatchUntilATransitionThatTestsThemIsTaken) {
    Animator& animator = Animate(controller);
    animator.SetBool("Walk", true);
    AnimFrames(1);
    ASSERT_TRUE(animator.IsInState("Walk"));

    animator.SetTrigger("Hit");  // nothing leaves Walk on Hit
    // A trigger that no transition tests stays set, however many frames pass; here it waits 20.
    AnimFrames(20);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_TRUE(animator.GetBool("Hit"));

    animator.SetBool("Walk", false);
    // Both steps need no exit time, so one frame can take them in turn. Hit is cleared by the step
    // out of Idle, the one that tests it, and not by the step out of Walk.
    AnimFrames(1);  // Walk -> Idle -> Attack in the same frame, which uses the trigger up
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("Hit"));

    // The attack lasts 0.5 s, which is 16 frames. Back in Idle, a trigger still set would start it
    // again at once.
    AnimFrames(16);  // the attack ends; the spent trigger does not start another
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorParameterStore, AResetTriggerIsNeverTaken) {
    Animator& animator = Animate(controller);
    animator.SetTrigger("Hit");
    // Set by name and reset by id before any frame has run, so no transition has had a chance to
    // see it.
    animator.ResetTrigger(Animator::StringToHash("Hit"));
    AnimFrames(5);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorParameterStore, MisusesAreIgnoredAndLoggedOncePerParameter) {
    Animator& animator = Animate(controller);
    struct Misuse {
        const char* Text;
        std::function<void()> Call;
    };
    // Each entry misuses a different parameter. As the warning is given once per parameter,
    // reusing one would leave the later entry without its message. The last call goes by id, and
    // the text must still show the name.
    const std::vector<Misuse> misuses = {
        {"Parameter Run is no parameter of anim/Enemy", [&] { animator.SetBool("Run", true); }},
        {"Parameter Walk is a bool, not a float", [&] { animator.SetFloat("Walk", 1.0f); }},
        {"Parameter Hit is a trigger, not a bool", [&] { animator.SetBool("Hit", true); }},
        {"Parameter WalkIndex is a int, not a trigger", [&] { animator.SetTrigger("WalkIndex"); }},
        {"Parameter VectorZ is a float, not a int",
         [&] { animator.SetInteger(Animator::StringToHash("VectorZ"), 3); }},
    };
    for (const Misuse& misuse : misuses) {
        // A new capture for each entry keeps its count apart from the others. Two calls are made
        // and one warning is expected.
        LogCapture log;
        misuse.Call();
        misuse.Call();
        EXPECT_TRUE(log.Contains(misuse.Text)) << misuse.Text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << misuse.Text;
    }
    // The rejected calls must leave the values as they were: nothing is converted, so VectorZ
    // keeps 0.5 and is not set to 3.
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator.GetFloat("VectorZ"), 0.5f);
    EXPECT_FALSE(animator.GetBool("Hit"));
    // Had the wrong call on Hit gone through, Idle would have left for Attack here.
    AnimFrames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace halvorn
