/*
 * Loads animator controllers and a scene from JSON text and checks both the playback of a sound
 * one and the problems reported for faulty ones. The fixture registers the AnimationReceiver type
 * before any content is loaded, so event operations can be checked against it. Problems gather in
 * the shared report, which has to be cleared before each faulty controller so that its count
 * covers that controller alone. Each faulty controller is then played as well, since a reported
 * problem must not stop the animator from running.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimatorTest.h"

namespace halvorn {
namespace {

using Texts = std::vector<std::string>;

class AnimatorContent : public testing::AnimatorTest {};

TEST_F(AnimatorContent, ASceneAnimatorPlaysItsControllerAsset) {
    AnimatorController* swing = Controller("Swing", R"({
        "States": [{"Name": "Swing", "Length": 0.5, "Loop": true, "Events": [{"Time": 0.25, "Operation": "HitBegin"}]}]})");
    Scene(R"([{"id": "enemy", "name": "Enemy", "components": [
        {"type": "AnimationReceiver"},
        {"type": "Animator", "fields": {"Controller": "asset:anim/Swing", "Speed": 2}}]}])");
    ASSERT_TRUE(report.Empty()) << report.ToString();
    auto* animator = Get<Animator>("Enemy");
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller(), swing);
    EXPECT_EQ(animator->Speed, 2.0f);
    // Eight frames of 1/32 s are 0.25 s, which Speed 2 turns into 0.5 s of clip time. The event at
    // 0.25 s is therefore reached in frame 4 (4 * 2/32), and the one of the second loop, at 0.75
    // s, would need frame 12, so a single call is expected.
    AnimFrames(8);
    EXPECT_EQ(Get<testing::AnimationReceiver>("Enemy")->Operations(), (Texts{"HitBegin@4"}));
}

TEST_F(AnimatorContent, ProblemsAreReportedWithTheFileAndTheField) {
    // Each is the only fault in an otherwise sound controller: parameter P (int), states A and B.
    struct Case {
        // Starts with the quoted name of its list, because the loop below chooses what to replace
        // by comparing that prefix.
        const char* Part;  // replaces one list of the controller
        const char* Problem;
    };
    // An index in an expected text counts from 0 and points at the entry at fault: for a name
    // listed twice that is the second one, as in States[1]. Clips given no Length are taken as 1 s
    // long, which is why an event at 1.5 s is out of range.
    const std::vector<Case> cases = {
        {R"("Transitions": [{"From": "A", "To": "C", "ExitTime": 1}])",
         "AnimatorController.Transitions[0].To: unknown state 'C' (states: A, B)"},
        {R"("Transitions": [{"From": "Z", "To": "B", "ExitTime": 1}])",
         "AnimatorController.Transitions[0].From: unknown state 'Z'"},
        {R"("Transitions": [{"From": "A", "To": "B", "Conditions": [{"Parameter": "Q", "Mode": "Greater"}]}])",
         "AnimatorController.Transitions[0].Conditions[0].Parameter: unknown parameter 'Q'"},
        {R"("Transitions": [{"From": "A", "To": "B", "Conditions": [{"Parameter": "P", "Mode": "If"}]}])",
         "AnimatorController.Transitions[0].Conditions[0].Mode: 'P': a number is tested with Greater"},
        {R"("Transitions": [{"From": "A", "To": "B", "Conditions": [{"Parameter": "P", "Mode": "Equals", "Threshold": 1.5}]}])",
         "AnimatorController.Transitions[0].Conditions[0].Threshold: an int is compared with a whole number"},
        {R"("Transitions": [{"From": "A", "To": "B"}])",
         "AnimatorController.Transitions[0].Conditions: a transition needs a condition or an exit time"},
        {R"("Transitions": [{"From": "*", "To": "B", "ExitTime": 0.5}])",
         "AnimatorController.Transitions[0].ExitTime: a transition from any state has no clip"},
        {R"("States": [{"Name": "A", "Events": [{"Time": 0.5, "Operation": "Fly"}]}, {"Name": "B"}])",
         "AnimatorController.States[0].Events[0].Operation: no component type has an operation 'Fly'"},
        {R"("States": [{"Name": "A", "Events": [{"Time": 0.5, "Operation": "SetDamage", "Argument": "lots"}]}, {"Name": "B"}])",
         "AnimatorController.States[0].Events[0].Argument: 'SetDamage' takes a float argument, not a string"},
        {R"("States": [{"Name": "A", "Events": [{"Time": 0.5, "Operation": "SetDamage"}]}, {"Name": "B"}])",
         "AnimatorController.States[0].Events[0].Argument: 'SetDamage' needs an argument (float)"},
        {R"("States": [{"Name": "A", "Events": [{"Time": 1.5, "Operation": "HitBegin"}]}, {"Name": "B"}])",
         "AnimatorController.States[0].Events[0].Time: an event's time is within its clip (0 to 1 s), got "
         "1.5"},
        {R"("States": [{"Name": "A", "Length": 0}, {"Name": "B"}])",
         "AnimatorController.States[0].Length: a clip lasts longer than 0 seconds"},
        {R"("States": [{"Name": "A"}, {"Name": "A"}])",
         "AnimatorController.States[1].Name: the state 'A' is listed twice"},
        {R"("Parameters": [{"Name": "P", "Type": "Int", "Default": true}])",
         "AnimatorController.Parameters[0].Default: an int starts at a whole number"},
        {R"("Parameters": [{"Name": "P", "Type": "Int"}, {"Name": "P", "Type": "Bool"}])",
         "AnimatorController.Parameters[1].Name: the parameter 'P' is listed twice"},
        {R"("Parameters": [{"Name": "P", "Type": "Number"}])",
         "AnimatorController.Parameters[0].Type: \"Number\" is no member"},
        {R"("DefaultState": "Walk")", "AnimatorController.DefaultState: unknown state 'Walk'"},
    };
    const std::string sound = R"("Parameters": [{"Name": "P", "Type": "Int"}])";
    const std::string states = R"("States": [{"Name": "A"}, {"Name": "B"}])";
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string part = c.Part;
        // Builds one JSON object in which no key appears twice. A Parameters or States part takes
        // the place of its sound list, while another part is added after both. For the Transitions
        // cases this gives Parameters, States, Transitions; for a States case it gives the sound
        // Parameters and the faulty States.
        std::string fields = "{" + std::string(part.starts_with(R"("Parameters")") ? part : sound) + ", " +
                             (part.starts_with(R"("States")") ? part : states);
        if (!part.starts_with(R"("Parameters")") && !part.starts_with(R"("States")")) fields += ", " + part;
        fields += "}";
        // The index gives each case its own asset and object name, such as Bad0 and
        // data/anim/Bad0.json, as the objects of earlier cases stay in the world.
        const std::string name = "Bad" + std::to_string(i);
        report.Clear();
        AnimatorController* controller = Controller(name, fields);
        // Exactly one problem is allowed, so a fault that sets off a second message fails here
        // too.
        ASSERT_EQ(report.Count(), 1u) << fields << "\n" << report.ToString();
        const ContentProblem& problem = report.Problems()[0];
        EXPECT_EQ(problem.Where.File, "data/anim/" + name + ".json");
        EXPECT_TRUE(report.Contains(c.Problem)) << fields << "\n" << report.ToString();

        // What is left plays without a fault.
        Animator& animator = Animate(controller, name);
        // Forty frames are 1.25 s, enough to run past the end of a 1 s clip.
        AnimFrames(40);
        EXPECT_FALSE(animator.CurrentStateName().empty()) << fields;
    }
}

}  // namespace
}  // namespace halvorn
