/*
 * Checks when an animator leaves one state for another: by comparing parameters, by reaching an
 * exit time, or through a transition from any state. Each test loads a small controller, sets
 * parameters, plays a counted number of frames and reads the state and its normalized time, which
 * is the time played divided by the clip's length. That time also shows how much of a frame the
 * new state received. The last test covers a cycle of transitions that would never come to rest in
 * a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

class AnimatorTransitions : public testing::AnimatorTest {};

TEST_F(AnimatorTransitions, ConditionsCompareTheirParameterByItsMode) {
    struct Case {
        const char* Type;
        const char* Mode;
        float Threshold;
        std::function<void(Animator&)> Set;
        bool Taken;
    };
    // Greater and Less are strict: with a threshold of 2, the value 3 passes Greater and 2 does
    // not. Where Set does nothing, P keeps its start value, so a Bool fails If and passes IfNot,
    // and a Trigger counts as not set.
    const std::vector<Case> cases = {
        {"Int", "Greater", 2, [](Animator& a) { a.SetInteger("P", 3); }, true},
        {"Int", "Greater", 2, [](Animator& a) { a.SetInteger("P", 2); }, false},
        {"Int", "Less", 2, [](Animator& a) { a.SetInteger("P", 1); }, true},
        {"Int", "Less", 2, [](Animator& a) { a.SetInteger("P", 2); }, false},
        {"Int", "Equals", -1, [](Animator& a) { a.SetInteger("P", -1); }, true},
        {"Int", "Equals", -1, [](Animator& a) { a.SetInteger("P", 0); }, false},
        {"Int", "NotEquals", 4, [](Animator& a) { a.SetInteger("P", 6); }, true},
        {"Int", "NotEquals", 4, [](Animator& a) { a.SetInteger("P", 4); }, false},
        {"Float", "Greater", 0.05f, [](Animator& a) { a.SetFloat("P", 0.06f); }, true},
        {"Float", "Greater", 0.05f, [](Animator& a) { a.SetFloat("P", 0.05f); }, false},
        {"Float", "Less", 0.0f, [](Animator& a) { a.SetFloat("P", -0.5f); }, true},
        {"Float", "Less", 0.0f, [](Animator& a) { a.SetFloat("P", 0.0f); }, false},
        {"Float", "Equals", 0.25f, [](Animator& a) { a.SetFloat("P", 0.25f); }, true},
        {"Float", "NotEquals", 0.25f, [](Animator& a) { a.SetFloat("P", 0.25f); }, false},
        {"Bool", "If", 0, [](Animator& a) { a.SetBool("P", true); }, true},
        {"Bool", "If", 0, [](Animator&) {}, false},
        {"Bool", "IfNot", 0, [](Animator&) {}, true},
        {"Bool", "IfNot", 0, [](Animator& a) { a.SetBool("P", true); }, false},
        {"Trigger", "If", 0, [](Animator& a) { a.SetTrigger("P"); }, true},
        {"Trigger", "If", 0, [](Animator&) {}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string name = "C" + std::to_string(i);
        // The threshold is written into the JSON for every mode, 0 for If and IfNot, and must load
        // without a problem. It goes through text and back, so 0.05 has to return as the same
        // float for the case where P equals it to fail Greater.
        AnimatorController* controller = Controller(name, R"({
            "Parameters": [{"Name": "P", "Type": ")" + std::string(c.Type) +
                                                              R"("}],
            "States": [{"Name": "A", "Loop": true}, {"Name": "B", "Loop": true}],
            "Transitions": [{"From": "A", "To": "B", "Conditions": [
                {"Parameter": "P", "Mode": ")" + std::string(c.Mode) +
                                                              R"(", "Threshold": )" +
                                                              FormatGeneral(c.Threshold) + "}]}]}");
        ASSERT_TRUE(report.Empty()) << report.ToString();
        Animator& animator = Animate(controller, name);
        c.Set(animator);
        // A single frame is enough, as a transition without an exit time is tested in the first
        // frame after Set.
        AnimFrames(1);
        EXPECT_EQ(animator.IsInState("B"), c.Taken) << c.Type << " " << c.Mode << " " << c.Threshold;
    }
}

TEST_F(AnimatorTransitions, AnExitTimeLeavesAtThatClipTimeAndTheNextStateGetsTheTimeLeftOver) {
    AnimatorController* controller = Controller("Swing", R"({
        "States": [{"Name": "Swing", "Length": 0.5}, {"Name": "Idle", "Length": 2, "Loop": true}],
        "Transitions": [{"From": "Swing", "To": "Idle", "ExitTime": 0.75}]})");
    Animator& animator = Animate(controller);
    // The exit lies at 0.75 * 0.5 = 0.375 s. The first frame stops before it, at 0.3125 s, which
    // is 0.625 of the clip.
    Frames(1, 0.3125f);
    EXPECT_TRUE(animator.IsInState("Swing"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.625f);
    Frames(1, 0.3125f);  // 0.375 s of the swing, then 0.25 s of idle
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Of 0.625 s in all, 0.375 s go to the swing. The remaining 0.25 s over Idle's length of 2 s
    // give 0.125.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f);
}

TEST_F(AnimatorTransitions, AnExitTimeBelowOneOnALoopComesRoundOnEveryLoopUntilItsConditionsHold) {
    AnimatorController* controller = Controller("Run", R"({
        "Parameters": [{"Name": "Stop", "Type": "Bool"}],
        "States": [{"Name": "Run", "Length": 1, "Loop": true}, {"Name": "Brake", "Length": 4}],
        "Transitions": [{"From": "Run", "To": "Brake", "ExitTime": 0.5,
                         "Conditions": [{"Parameter": "Stop", "Mode": "If"}]}]})");
    Animator& animator = Animate(controller);
    // The exit moments of this 1 s loop are 0.5 s, 1.5 s and so on. Stop is set at 0.75 s, too
    // late for the first, so the transition has to wait for the second even though its condition
    // already holds.
    AnimFrames(24);  // 0.75 s: the first exit moment passed while Stop was false
    animator.SetBool("Stop", true);
    AnimFrames(23);  // 1.46875 s
    EXPECT_TRUE(animator.IsInState("Run"));
    AnimFrames(1);  // 1.5 s
    EXPECT_TRUE(animator.IsInState("Brake"));
    // The exit falls exactly on the end of the frame, so no time is left for Brake.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTransitions, APassedExitTimeOfAHeldClipWaitsForItsConditions) {
    AnimatorController* controller = Controller("Death", R"({
        "Parameters": [{"Name": "Revive", "Type": "Trigger"}],
        "States": [{"Name": "Dead", "Length": 0.5}, {"Name": "Idle", "Loop": true}],
        "Transitions": [{"From": "Dead", "To": "Idle", "ExitTime": 1,
                         "Conditions": [{"Parameter": "Revive", "Mode": "If"}]}]})");
    Animator& animator = Animate(controller);
    AnimFrames(64);
    EXPECT_TRUE(animator.IsInState("Dead"));
    // 64 frames are 2 s, four times the 0.5 s clip. Normalized time is not capped at 1 on a clip
    // that does not loop.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 4.0f);  // the clip holds its last pose; time goes on
    animator.SetTrigger("Revive");
    // Unlike on a loop, an exit moment that has passed stays open: it was reached in frame 16, and
    // the transition is taken in the first frame in which Revive is set. Taking it also uses the
    // trigger up.
    AnimFrames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("Revive"));
}

TEST_F(AnimatorTransitions, FromAnyStateComeFirstAndNeverRestartTheStateAlreadyPlaying) {
    AnimatorController* controller = Controller("Enemy", R"({
        "Parameters": [{"Name": "Walk", "Type": "Bool"}, {"Name": "IsDead", "Type": "Bool"}],
        "States": [{"Name": "Idle", "Loop": true}, {"Name": "Walk", "Loop": true}, {"Name": "Death", "Length": 1}],
        "Transitions": [
            {"From": "Idle", "To": "Walk", "Conditions": [{"Parameter": "Walk", "Mode": "If"}]},
            {"From": "*", "To": "Death", "Conditions": [{"Parameter": "IsDead", "Mode": "If"}]}]})");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Animator& animator = Animate(controller);
    animator.SetBool("Walk", true);
    animator.SetBool("IsDead", true);
    // Both conditions hold, and the transition to Walk is listed first, yet the frame must end in
    // Death.
    AnimFrames(1);
    EXPECT_TRUE(animator.IsInState("Death"));
    AnimFrames(63);
    EXPECT_TRUE(animator.IsInState("Death"));
    // IsDead stays true, so the transition from any state would hold in every frame. Time has run
    // for all 64 frames, 2 s of a 1 s clip, which shows that Death was entered once and not
    // started again.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.0f);
}

// Each state leads to the other while On is true, so the search for a resting state would not end
// without a limit per frame.
TEST_F(AnimatorTransitions, ACycleThatAlwaysHoldsStopsForTheFrameWithAWarning) {
    AnimatorController* controller = Controller("Cycle", R"({
        "Parameters": [{"Name": "On", "Type": "Bool", "Default": true}],
        "States": [{"Name": "A"}, {"Name": "B"}],
        "Transitions": [
            {"From": "A", "To": "B", "Conditions": [{"Parameter": "On", "Mode": "If"}]},
            {"From": "B", "To": "A", "Conditions": [{"Parameter": "On", "Mode": "If"}]}]})");
    Animator& animator = Animate(controller);
    LogCapture log;
    AnimFrames(3);
    // The limit is hit in each of the three frames, but the warning comes once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("more than 8 transitions in one frame"));
    // A frame that hits the limit plays no clip time, whichever state it stops in.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    animator.SetBool("On", false);
    AnimFrames(1);
    // With On false the animator recovers by itself and plays the next frame in full: 1/32 s of a
    // clip with the default length of 1 s.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), testing::ANIM_FRAME);
}

}  // namespace
}  // namespace halvorn
