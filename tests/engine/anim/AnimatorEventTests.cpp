/*
 * Plays looping and single clips and compares the events the receiver heard, with their frame
 * numbers, against clip times worked out by hand. Most tests step in frames of 1/32 s, so an event
 * at time t of the first pass falls in frame t * 32, and one at time 0 in frame 1. Others use long
 * or uneven frames and changed speeds, where the order and number of events must stay the same.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

using Texts = std::vector<std::string>;

class AnimatorEvents : public testing::AnimatorTest {
protected:
    // A half-second swing on a loop, with an event at each end of the clip and two inside it.
    AnimatorController* swing = Controller("Swing", R"({
        "States": [{"Name": "Swing", "Length": 0.5, "Loop": true, "Events": [
            {"Time": 0.375, "Operation": "HitEnd"},
            {"Time": 0.5, "Operation": "Finish"},
            {"Time": 0.125, "Operation": "HitBegin"},
            {"Time": 0, "Operation": "Tick"}]}]})");

    // Cuts each entry at its '@', so "Tick@16" becomes "Tick". Runs with different frame lengths
    // can then be compared, as their frame numbers differ.
    static Texts Names(const Texts& calls) {
        Texts names;
        for (const std::string& call : calls) names.push_back(call.substr(0, call.find('@')));
        return names;
    }
};

// The fixture lists the events out of time order, so they have to be sorted to pass. At a loop end
// Finish comes before the Tick of the next loop, both in frame 16.
TEST_F(AnimatorEvents, FireAtTheirClipTimesInTimeOrderOnEveryLoop) {
    ASSERT_TRUE(report.Empty()) << report.ToString();
    Animator& animator = Animate(swing);
    AnimFrames(36);  // 1.125 s
    EXPECT_EQ(ReceiverOf(animator).Operations(),
              (Texts{"Tick@1", "HitBegin@4", "HitEnd@12", "Finish@16", "Tick@16", "HitBegin@20", "HitEnd@28",
                     "Finish@32", "Tick@32", "HitBegin@36"}));
}

TEST_F(AnimatorEvents, FireTheSameWhateverTheFramesAndTheSpeed) {
    Animator& reference = Animate(swing, "Reference");
    AnimFrames(88);  // 2.75 s
    const Texts expected = Names(ReceiverOf(reference).Operations());
    // 2.75 s are five and a half loops: five times four events, then Tick at 2.5 s and HitBegin at
    // 2.625 s.
    ASSERT_EQ(expected.size(), 22u);

    struct Run {
        float Frame;
        int Frames;
        float Speed;
    };
    // Among them frames longer than the clip, which cross several loop ends at once.
    for (const Run run : {Run{0.125f, 22, 1.0f}, Run{0.25f, 11, 1.0f}, Run{0.275f, 10, 1.0f},
                          Run{0.171875f, 4, 4.0f}, Run{0.03125f, 176, 0.5f}}) {
        Animator& animator = Animate(swing, "Run");
        animator.Speed = run.Speed;
        Frames(run.Frames, run.Frame);
        EXPECT_EQ(Names(ReceiverOf(animator).Operations()), expected)
            << run.Frames << " frames of " << run.Frame << " s at speed " << run.Speed;
        world.Destroy(animator.GetGameObject());
    }
}

TEST_F(AnimatorEvents, AtSpeedZeroNoTimePassesAndNoneFires) {
    Animator& animator = Animate(swing);
    animator.Speed = 0.0f;
    AnimFrames(40);
    EXPECT_TRUE(ReceiverOf(animator).Heard.empty());
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);

    animator.Speed = 1.0f;
    AnimFrames(4);
    // The 40 halted frames count in the world but not in the clip: even the event at time 0 waits
    // for frame 41, and 0.125 s is reached three frames later.
    EXPECT_EQ(ReceiverOf(animator).Operations(), (Texts{"Tick@41", "HitBegin@44"}));
}

TEST_F(AnimatorEvents, OfAClipThatDoesNotLoopFireOnce) {
    AnimatorController* death = Controller("Death", R"({
        "States": [{"Name": "Death", "Length": 0.5, "Events": [
            {"Time": 0, "Operation": "HitBegin"}, {"Time": 0.5, "Operation": "Finish"}]}]})");
    Animator& animator = Animate(death);
    // Three seconds are six times the clip's length, yet each event is heard once.
    AnimFrames(96);
    EXPECT_EQ(ReceiverOf(animator).Operations(), (Texts{"HitBegin@1", "Finish@16"}));
}

TEST_F(AnimatorEvents, OfTheClipBeingLeftFireUpToTheExitAndTheNextClipStartsAtItsEntry) {
    AnimatorController* attack = Controller("Attack", R"({
        "States": [
            {"Name": "Attack", "Length": 0.25, "Events": [
                {"Time": 0.125, "Operation": "HitBegin"}, {"Time": 0.25, "Operation": "HitEnd"}]},
            {"Name": "Idle", "Length": 1, "Loop": true, "Events": [{"Time": 0, "Operation": "Tick"}]}],
        "Transitions": [{"From": "Attack", "To": "Idle", "ExitTime": 1}]})");
    Animator& animator = Animate(attack);
    // Attack takes 0.25 s of the frame and Idle the other 0.0625 s. HitEnd lies exactly on the
    // exit and still fires, before the Tick at Idle's start.
    Frames(1, 0.3125f);  // the whole attack and the start of idle in one frame
    EXPECT_EQ(ReceiverOf(animator).Operations(), (Texts{"HitBegin@1", "HitEnd@1", "Tick@1"}));
    EXPECT_TRUE(animator.IsInState("Idle"));
}

}  // namespace
}  // namespace halvorn
